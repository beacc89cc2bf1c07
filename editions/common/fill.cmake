# The update dialog, the many-employee chooser and the printing shared by
# editions V25 to V27 (each driven by the edition's tables), and the
# fill from payroll shared by editions V26 and V27 (fill_run.h).
add_library(taxslip_editions_fill STATIC
  ${CMAKE_CURRENT_LIST_DIR}/update_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialog_parts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/printing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fill_run.cpp
  ${CMAKE_CURRENT_LIST_DIR}/payroll_walk.cpp
  ${CMAKE_CURRENT_LIST_DIR}/run_tables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fill_identity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fill_sums.cpp
  ${CMAKE_CURRENT_LIST_DIR}/income_kind_sums.cpp
  ${CMAKE_CURRENT_LIST_DIR}/payer_address.cpp
  ${CMAKE_CURRENT_LIST_DIR}/older_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/older_fill.cpp)
target_link_libraries(taxslip_editions_fill PUBLIC taxslip_editions_common taxslip_entry host_form host_ui
  host_print host_payroll host_log host_table host_util host_vars host_runtime)
