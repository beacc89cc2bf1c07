# The update dialog, the many-employee chooser, the fill from payroll and the
# printing of edition V27.
target_sources(taxslip_V27 PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/update_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/payroll_sums.cpp
  ${CMAKE_CURRENT_LIST_DIR}/printing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fill_exports.cpp)
target_link_libraries(taxslip_V27 PUBLIC taxslip_entry host_payroll host_log host_print)
target_link_libraries(taxslip_V27 PUBLIC taxslip_editions_fill)
