# The e-declaration of edition V27: its classes, positions, window rows and
# signed-declaration preview, and the entries of the e-declaration button.
target_sources(taxslip_V27 PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/edeclaration.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edeclaration_positions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edeclaration_preview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edeclaration_entries.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edeclaration_exports.cpp)
target_link_libraries(taxslip_V27 PUBLIC host_edecl)
