# Standard data tables: N_STDOPR, N_STDLAB and N_STDMTL of run set-up and the
# standard saddle table N_HORSUP of the input assignment, each one
# direct-access record built by tools/stdtables.cpp from its readable source
# in install/standard_tables/.
foreach(table N_STDOPR N_STDLAB N_STDMTL N_HORSUP)
  set(table_source ${CMAKE_CURRENT_SOURCE_DIR}/standard_tables/${table}.txt)
  set(table_output ${STAGED_INSTALL}/DAT/PDA/${table}.PDA)
  add_custom_command(
    OUTPUT ${table_output}
    COMMAND stdtables ${table_source} ${table_output}
    DEPENDS stdtables ${table_source}
    COMMENT "Building the standard data table ${table}")
  set_property(GLOBAL APPEND PROPERTY QEL_INSTALL_OUTPUTS ${table_output})
endforeach()
