# lexo_check_layers()
#
# The folders under src/ are the program's layers, one library each. Every
# link a layer's targets make is checked against its allow-list below: other
# layers, Qt modules and system libraries alike. A link that is not listed
# fails the configuration, so linking Qt Charts or SQLite from the wrong layer
# is caught before anything compiles.
#
#   text   Qt Core
#   store  text; SQLite and libpq
#   engine store, text; Snowball's stemmers
#   lists  text; ICU (the charset detector)
#   documents lists, text; poppler-cpp, libzip, libxml2 (documents in)
#   run    engine, text
#   ui     documents, lists, run, engine, store, text; Qt Gui, Widgets, Charts, Svg,
#          Concurrent (the only layer with windows)
#   cli    documents, lists, engine, store, text; threads
#
# Qt Core is allowed everywhere.
set(LEXO_LAYERS text store engine lists documents run ui cli)
set(LEXO_ALLOWED_text "")
set(LEXO_ALLOWED_store lexo_text SQLite::SQLite3 PkgConfig::LIBPQ)
set(LEXO_ALLOWED_engine lexo_store lexo_text Snowball::Stemmer)
set(LEXO_ALLOWED_lists lexo_text PkgConfig::ICU_I18N)
set(LEXO_ALLOWED_documents lexo_lists lexo_text PkgConfig::POPPLER_CPP PkgConfig::LIBZIP PkgConfig::LIBXML2)
set(LEXO_ALLOWED_run lexo_engine lexo_text)
set(LEXO_ALLOWED_ui lexo_documents lexo_lists lexo_run lexo_engine lexo_store lexo_text
  Qt6::Gui Qt6::Widgets Qt6::Charts Qt6::Svg Qt6::Concurrent)
set(LEXO_ALLOWED_cli lexo_documents lexo_lists lexo_engine lexo_store lexo_text Threads::Threads)

function(lexo_check_layers)
  set(problems "")
  foreach(layer IN LISTS LEXO_LAYERS)
    set(folder "${PROJECT_SOURCE_DIR}/src/${layer}")
    get_property(targets DIRECTORY "${folder}" PROPERTY BUILDSYSTEM_TARGETS)
    set(libraries "")
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type MATCHES "LIBRARY$" AND NOT type STREQUAL "INTERFACE_LIBRARY")
        list(APPEND libraries ${target})
      endif()
    endforeach()
    if(NOT libraries STREQUAL "lexo_${layer}")
      list(APPEND problems "src/${layer} must hold the one library lexo_${layer}, not \"${libraries}\"")
    endif()

    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      get_target_property(links ${target} LINK_LIBRARIES)
      get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
      foreach(link IN LISTS links interface)
        # Static libraries pass private links on as $<LINK_ONLY:...>.
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
        if(link MATCHES "-NOTFOUND$" OR link STREQUAL "" OR link STREQUAL "Qt6::Core")
          continue()
        endif()
        if(type STREQUAL "EXECUTABLE" AND link STREQUAL "lexo_${layer}")
          continue() # the folder's program on the folder's library
        endif()
        if(NOT link IN_LIST LEXO_ALLOWED_${layer})
          list(APPEND problems "${target} (src/${layer}) links ${link}, which that layer may not")
        endif()
      endforeach()
    endforeach()
  endforeach()

  if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "Layer check failed:\n  ${text}")
  endif()
endfunction()
