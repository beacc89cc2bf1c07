# The update dialogs, the many-employee chooser and the printing, and the
# fills from payroll: the run of editions V24 to V27 (fill_run.h, driven by
# each edition's tables) and the fill of the editions before V24, which
# address page fields by number (older_update.h).
add_library(taxslip_editions_fill STATIC
  ${CMAKE_CURRENT_LIST_DIR}/update_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialog_parts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fill_choice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/printing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fill_run.cpp
  ${CMAKE_CURRENT_LIST_DIR}/payroll_walk.cpp
  ${CMAKE_CURRENT_LIST_DIR}/run_tables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/business_directories.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fill_identity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fill_cost_cells.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fill_signer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fill_sums.cpp
  ${CMAKE_CURRENT_LIST_DIR}/income_kind_sums.cpp
  ${CMAKE_CURRENT_LIST_DIR}/payer_address.cpp
  ${CMAKE_CURRENT_LIST_DIR}/older_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/older_fill.cpp)
target_link_libraries(taxslip_editions_fill PUBLIC taxslip_editions_common taxslip_entry host_form host_ui
  host_print host_payroll host_log host_table host_util host_vars host_runtime)
