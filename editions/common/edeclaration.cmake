# The e-declaration that editions V25 and V26 share (and the steps V27 takes
# the same way, edeclaration_shared.h): the classes, one
# taxpayer's positions, the window rows, the signed-declaration preview and
# the entries of the e-declaration button, each driven by an edition's tables.
add_library(taxslip_editions_edeclaration STATIC
  ${CMAKE_CURRENT_LIST_DIR}/edeclaration_build.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edeclaration_positions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edeclaration_display.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edeclaration_preview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edeclaration_entries.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edeclaration_shared.cpp)
target_link_libraries(taxslip_editions_edeclaration PUBLIC host_edecl host_form host_ui host_util host_exports
  host_vars host_runtime)
