# The e-declaration of edition V27: its classes, positions, window rows and
# signed-declaration preview, and the entries of the e-declaration button.
target_sources(taxslip_V27 PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/edeclaration.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edeclaration_positions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edeclaration_preview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edeclaration_entries.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edeclaration_exports.cpp)
# The steps every edition takes the same way (editions/common/edeclaration_shared.h).
target_link_libraries(taxslip_V27 PUBLIC taxslip_editions_edeclaration host_edecl)
