# The e-declaration that editions V24, V25, V26 and V27 share: the classes, one
# taxpayer's positions, the window rows, the signed-declaration preview, the
# menu and entries of the e-declaration button, each driven by an edition's
# tables; and the single declaration of the two-page forms by page field.
add_library(taxslip_editions_edeclaration STATIC
  ${CMAKE_CURRENT_LIST_DIR}/edeclaration_build.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edeclaration_positions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edeclaration_display.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edeclaration_preview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edeclaration_entries.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edeclaration_shared.cpp
  ${CMAKE_CURRENT_LIST_DIR}/field_positions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/foreign_identity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/preview_refill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/two_page_edeclaration.cpp
  ${CMAKE_CURRENT_LIST_DIR}/two_page_preview.cpp)
target_link_libraries(taxslip_editions_edeclaration PUBLIC taxslip_editions_common host_edecl host_form host_ui host_util host_exports
  host_vars host_runtime)
