# lexo_embed_translations(TARGET PREFIX NAME TS_FILE...): compiles the .ts
# catalogues to .qm and builds them into TARGET as the Qt resource NAME, in the
# resource folder PREFIX (":/PREFIX/<file>.qm"), so that no program depends on
# finding .qm files beside it at run time.
function(lexo_embed_translations target prefix name)
  qt_add_translations(${target} TS_FILES ${ARGN} QM_FILES_OUTPUT_VARIABLE qm_files)
  set(entries "")
  foreach(qm IN LISTS qm_files)
    get_filename_component(qm_name "${qm}" NAME)
    string(APPEND entries "    <file alias=\"${qm_name}\">${qm}</file>\n")
  endforeach()
  set(qrc "${CMAKE_CURRENT_BINARY_DIR}/${name}.qrc")
  file(CONFIGURE OUTPUT "${qrc}"
    CONTENT "<RCC>\n  <qresource prefix=\"/${prefix}\">\n${entries}  </qresource>\n</RCC>\n")
  qt_add_resources(sources "${qrc}")
  target_sources(${target} PRIVATE ${sources})
endfunction()
