# The e-declaration of edition V27: its tables and classes over the shared
# e-declaration (editions/common/edeclaration.cmake), and the entries of the
# e-declaration button.
target_sources(taxslip_V27 PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/edeclaration.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edeclaration_entries.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edeclaration_exports.cpp)
target_link_libraries(taxslip_V27 PUBLIC taxslip_editions_edeclaration host_edecl)
