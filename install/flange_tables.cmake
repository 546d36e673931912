# Flange rating file B_ANSIRT (ASME B16.5 pressure-temperature ratings by
# material group), built by tools/ansirt.cpp from
# install/flange_tables/B_ANSIRT.txt.
set(ansirt_source ${CMAKE_CURRENT_SOURCE_DIR}/flange_tables/B_ANSIRT.txt)
set(ansirt_output ${STAGED_INSTALL}/DAT/PDA/B_ANSIRT.PDA)
qel_install_table(ansirt ${ansirt_source} "${ansirt_output}" "Building the flange rating file")

# Standard flange dimensions B_ANSIDM (ASME B16.5 and B16.47), built by
# tools/ansidm.cpp from install/flange_tables/B_ANSIDM.txt.
set(ansidm_source ${CMAKE_CURRENT_SOURCE_DIR}/flange_tables/B_ANSIDM.txt)
set(ansidm_output ${STAGED_INSTALL}/DAT/PDA/B_ANSIDM.PDA)
qel_install_table(ansidm ${ansidm_source} "${ansidm_output}" "Building the standard flange dimension file")

# DIN (EN 1092-1) flanges: B_DINSO, plate flanges PN 6 and 10 (36 records of
# 18 reals), and B_DINDM, welding-neck flanges PN 6 to 160 (184 records of 23
# reals), built by tools/dintable.cpp.
set(dinso_source ${CMAKE_CURRENT_SOURCE_DIR}/flange_tables/B_DINSO.txt)
set(dinso_output ${STAGED_INSTALL}/DAT/PDA/B_DINSO.PDA)
qel_install_table(dintable ${dinso_source} "${dinso_output}" "Building the DIN plate-flange file" 18 18 6 10)
set(dindm_source ${CMAKE_CURRENT_SOURCE_DIR}/flange_tables/B_DINDM.txt)
set(dindm_output ${STAGED_INSTALL}/DAT/PDA/B_DINDM.PDA)
qel_install_table(dintable ${dindm_source} "${dindm_output}" "Building the DIN welding-neck flange file" 23 23 6 10 16 25 40 63 100 160)
