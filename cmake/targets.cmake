# Walks over the project's targets: what one links, and every target defined.

# el_link_closure(TARGET OUT_VAR): every target and library TARGET links, directly or through
# the libraries it links.
function(el_link_closure target out_var)
  set(seen "")
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue item)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
    if(item STREQUAL "" OR item MATCHES "^\\$<" OR item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${item})
    if(TARGET ${item})
      get_target_property(type ${item} TYPE)
      set(props INTERFACE_LINK_LIBRARIES)
      if(NOT type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(imported ${item} IMPORTED)
        if(NOT imported)
          list(APPEND props LINK_LIBRARIES)
        endif()
      endif()
      foreach(prop ${props})
        get_target_property(libs ${item} ${prop})
        if(libs)
          list(APPEND queue ${libs})
        endif()
      endforeach()
    endif()
  endwhile()
  list(REMOVE_ITEM seen ${target})
  set(${out_var} ${seen} PARENT_SCOPE)
endfunction()

# Every library and program defined below DIR.
function(el_targets_below dir out_var)
  get_directory_property(found DIRECTORY ${dir} BUILDSYSTEM_TARGETS)
  get_directory_property(subdirs DIRECTORY ${dir} SUBDIRECTORIES)
  foreach(sub ${subdirs})
    el_targets_below(${sub} below)
    list(APPEND found ${below})
  endforeach()
  set(${out_var} ${found} PARENT_SCOPE)
endfunction()

# A target runs moc only when a file of its, or a header beside one, declares a Qt meta-object: a
# moc step and its compiled output per target cost more than many a test file. The files are read
# when CMake configures. So that a meta-object added later to a target without moc builds as it
# is, the files of those targets that link Qt are read again whenever one of them changes, before
# Ninja loads the build (cmake/moc_watch.cmake, a step that build.ninja depends on); finding one,
# it makes CMake configure again, and the build goes on with moc for that target.
function(el_moc_only_where_needed)
  el_targets_below(${PROJECT_SOURCE_DIR} targets)
  set(watched "")
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    get_target_property(automoc ${target} AUTOMOC)
    if(NOT type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$" OR NOT automoc)
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(files "")
    foreach(src ${sources})
      get_filename_component(src ${src} ABSOLUTE BASE_DIR ${source_dir})
      if(NOT EXISTS ${src})
        continue()
      endif()
      get_filename_component(dir ${src} DIRECTORY)
      file(GLOB headers ${dir}/*.h)
      list(APPEND files ${src} ${headers})
    endforeach()
    list(REMOVE_DUPLICATES files)
    set(needs_moc OFF)
    foreach(f ${files})
      file(STRINGS ${f} hits REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
      if(hits)
        set(needs_moc ON)
        break()
      endif()
    endforeach()
    set_target_properties(${target} PROPERTIES AUTOMOC ${needs_moc})
    el_link_closure(${target} closure)
    if(NOT needs_moc AND Qt6::Core IN_LIST closure)
      list(FILTER files EXCLUDE REGEX "^${PROJECT_BINARY_DIR}/")
      list(APPEND watched ${files})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES watched)
  # The stamp changes only when a watched file declares a meta-object; a scan that finds none
  # leaves it as it is (Ninja's restat), so the build is not configured again for nothing.
  set(list_file ${PROJECT_BINARY_DIR}/CMakeFiles/el_moc_watch.txt)
  set(stamp ${PROJECT_BINARY_DIR}/CMakeFiles/el_moc_watch.stamp)
  string(REPLACE ";" "\n" lines "${watched}")
  file(CONFIGURE OUTPUT ${list_file} CONTENT "${lines}\n")
  file(TOUCH ${stamp})
  # The watched files come through a depfile, so that one deleted or renamed only reruns the scan
  # (and the glob check then configures anew) instead of stopping Ninja on a missing input.
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DLIST=${list_file} -DSTAMP=${stamp} -DDEPFILE=${stamp}.d
            -P ${PROJECT_SOURCE_DIR}/cmake/moc_watch.cmake
    DEPENDS ${list_file} ${PROJECT_SOURCE_DIR}/cmake/moc_watch.cmake
    DEPFILE ${stamp}.d
    VERBATIM)
  add_custom_target(el_moc_watch DEPENDS ${stamp})
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${stamp})
endfunction()
