# What editions 2009 and 2011 share (early_form.h): their pages and ORD-ZU
# attachment page, their pay sums, their fill from payroll and their
# e-declaration, each driven by the edition's EarlyForm.
add_library(taxslip_editions_early STATIC
  ${CMAKE_CURRENT_LIST_DIR}/early_form_pages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/early_form_pay_sums.cpp
  ${CMAKE_CURRENT_LIST_DIR}/early_form_fill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/early_form_edeclaration.cpp)
target_link_libraries(taxslip_editions_early PUBLIC taxslip_editions_common taxslip_editions_fill
  taxslip_editions_edeclaration host_form host_ui host_payroll host_edecl host_vars host_runtime)
