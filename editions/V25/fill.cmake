# The update dialog, the many-employee chooser and the printing of edition
# V25, over the shared ones of editions/common (fill.cmake there).
target_sources(taxslip_V25 PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/update_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/printing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fill_exports.cpp)
target_link_libraries(taxslip_V25 PUBLIC taxslip_editions_fill)
