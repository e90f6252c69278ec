# lexo_check_layers()
#
# The folders under src/ are the program's layers, one library each, and only
# these links between them are allowed:
#
#   engine -> (Qt Core, SQLite, libpq)  lists -> engine
#   run    -> engine                    cli   -> lists, engine
#   ui     -> lists, run, engine        (the only library that links Widgets)
#
# Called after src/ has been added: any other library in those folders, any
# other link to one of them, or Qt Gui or Widgets outside ui fails the
# configuration.
function(lexo_check_layers)
  set(allowed_engine "")
  set(allowed_lists lexo_engine)
  set(allowed_run lexo_engine)
  set(allowed_ui lexo_lists lexo_run lexo_engine)
  set(allowed_cli lexo_lists lexo_engine)
  set(problems "")

  foreach(layer engine lists run ui cli)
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
      get_target_property(links ${target} LINK_LIBRARIES)
      get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
      foreach(link IN LISTS links interface)
        # Static libraries pass private links on as $<LINK_ONLY:...>.
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
        if(link MATCHES "-NOTFOUND$" OR link STREQUAL "")
          continue()
        endif()
        if(link MATCHES "^lexo_")
          get_target_property(link_type ${target} TYPE)
          if(link_type STREQUAL "EXECUTABLE" AND link STREQUAL "lexo_${layer}")
            continue() # the folder's program on the folder's library
          endif()
          if(NOT link IN_LIST allowed_${layer})
            list(APPEND problems "${target} (src/${layer}) links ${link}")
          endif()
        elseif(link MATCHES "^Qt6?::(Gui|Widgets|OpenGL|OpenGLWidgets)$" AND NOT layer STREQUAL "ui")
          list(APPEND problems "${target} (src/${layer}) links ${link} (only src/ui may)")
        endif()
      endforeach()
    endforeach()
  endforeach()

  if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "Layer check failed:\n  ${text}")
  endif()
endfunction()
