# The update dialog, the many-employee chooser and the printing of edition
# V25, over the shared ones of editions/common (fill.cmake there), and its
# fill from payroll, the shared fill run with this edition's tables.
target_sources(taxslip_V25 PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/update_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/printing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fill_exports.cpp)
target_link_libraries(taxslip_V25 PUBLIC taxslip_editions_fill)
