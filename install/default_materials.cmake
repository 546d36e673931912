# Default-material files of the design basis: N_MTLDEF (ASME) and the family
# files N_MTLCDP, N_MTLDIN, N_MTLJIS, N_MTLEN, each one 10000-byte record built
# by tools/mtldef.cpp from install/default_materials/<name>.txt; the material
# numbers are checked against the material sources.
set(mtldef_materials ${CMAKE_CURRENT_SOURCE_DIR}/materials/N_ASME.txt ${CMAKE_CURRENT_SOURCE_DIR}/materials/N_EN.txt
    ${CMAKE_CURRENT_SOURCE_DIR}/materials/N_QEL.txt ${CMAKE_CURRENT_SOURCE_DIR}/materials/N_CODAP.txt)
foreach(table N_MTLDEF N_MTLCDP N_MTLDIN N_MTLJIS N_MTLEN)
  set(table_source ${CMAKE_CURRENT_SOURCE_DIR}/default_materials/${table}.txt)
  set(table_output ${STAGED_INSTALL}/DAT/PDA/${table}.PDA)
  add_custom_command(
    OUTPUT ${table_output}
    COMMAND mtldef ${table_source} ${table_output} ${mtldef_materials}
    DEPENDS mtldef ${table_source} ${mtldef_materials}
    COMMENT "Building the default-material file ${table}")
  set_property(GLOBAL APPEND PROPERTY QEL_INSTALL_OUTPUTS ${table_output})
endforeach()
