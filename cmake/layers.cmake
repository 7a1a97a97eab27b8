# kalvor_layer(<name> <folder under src/> [SCREEN] [LINKS <libraries>...])
#
# Makes the static library kalvor_<name> on top of the layer declared before it. Only SCREEN layers may use Qt or SDL.
function(kalvor_layer name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "SCREEN" "" "LINKS")
  set(root ${PROJECT_SOURCE_DIR}/src)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${root}/${folder}/*.cpp ${root}/${folder}/*.hpp)
  list(FILTER files EXCLUDE REGEX "/main\\.cpp$")

  list(APPEND KALVOR_LAYER_FOLDERS ${folder})
  list(JOIN KALVOR_LAYER_FOLDERS "," visible)
  set(stamp ${PROJECT_BINARY_DIR}/${name}_includes.checked)
  set(check ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${root}/${folder} -DVISIBLE=${visible} -DSCREEN=${arg_SCREEN} -P ${check}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${files} ${check}
    COMMENT "Checking the includes of ${folder}"
    VERBATIM)

  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
  add_library(kalvor_${name} STATIC ${files} ${stamp} ${PROJECT_BINARY_DIR}/empty.cpp)
  target_include_directories(kalvor_${name} PUBLIC ${root})
  target_link_libraries(kalvor_${name} PUBLIC ${KALVOR_TOP_LAYER} ${arg_LINKS})
  if(arg_SCREEN)
    set_target_properties(kalvor_${name} PROPERTIES AUTOMOC ON)
    # moc runs again when a CMake file changes, but not when a glob finds a new header: so make the list a CMake file.
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}_files.cmake CONTENT "# ${files}\n")
    include(${PROJECT_BINARY_DIR}/${name}_files.cmake)
  endif()

  set(KALVOR_TOP_LAYER kalvor_${name} PARENT_SCOPE)
  set(KALVOR_LAYER_FOLDERS ${KALVOR_LAYER_FOLDERS} PARENT_SCOPE)
endfunction()
