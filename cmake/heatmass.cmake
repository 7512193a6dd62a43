# The models as libraries: the CMake package heatmass, one component per model.
#
#   find_package(heatmass CONFIG REQUIRED COMPONENTS moist_air steam_air cooling_tower gas_mixture)
#   target_link_libraries(<your target> PRIVATE heatmass::moist_air ...)
#
#   component       target (in this tree)  headers              links
#   moist_air       psychro_model          include/psychro/     moistair::moistair (its own package)
#   steam_air       steamair_model         include/steamair/    nothing
#   cooling_tower   cool_model             include/cool/        moistair::moistair
#   gas_mixture     molaro_model           include/molaro/      nothing
#
# Each model is a static library, position independent (the Python module of
# python/ links them); each folder's CMakeLists.txt sets that and the alias
# heatmass::<component>, so this tree links the same names as a consumer.
# cmake --install puts the libraries in lib/, the headers in include/<folder>/
# and the package in lib/cmake/heatmass/, one export file per component, so
# that a partial build installs the components it has.  Included by
# cmake/install.cmake after GNUInstallDirs and CMakePackageConfigHelpers.

set(heatmass_package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/heatmass)

# Three entries a component: its name, its target, the folder of its headers.
set(heatmass_component_table
    moist_air     psychro_model  psychro/model/include
    steam_air     steamair_model steamair/model/include
    cooling_tower cool_model     cool/model/include
    gas_mixture   molaro_model   molaro/model/include)

# The quantity descriptions, which a model's tables may use: header-only, in
# every installation of the package.
if(TARGET fields)
  set_target_properties(fields PROPERTIES EXPORT_NAME fields)
  install(TARGETS fields EXPORT heatmass_fieldsTargets FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
  install(EXPORT heatmass_fieldsTargets NAMESPACE heatmass:: DESTINATION ${heatmass_package_dir})
endif()

set(heatmass_installed_components "")
foreach(index RANGE 0 9 3)
  list(SUBLIST heatmass_component_table ${index} 3 row)
  list(GET row 0 component)
  list(GET row 1 target)
  list(GET row 2 headers)
  if(NOT TARGET ${target})
    continue()
  endif()
  install(TARGETS ${target} EXPORT heatmass_${component}Targets
          ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/${headers}/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
          FILES_MATCHING PATTERN "*.hpp")
  install(EXPORT heatmass_${component}Targets NAMESPACE heatmass:: DESTINATION ${heatmass_package_dir})
  list(APPEND heatmass_installed_components ${component})
endforeach()

if(heatmass_installed_components)
  configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/heatmassConfig.cmake.in
                                ${PROJECT_BINARY_DIR}/heatmassConfig.cmake
                                INSTALL_DESTINATION ${heatmass_package_dir})
  write_basic_package_version_file(${PROJECT_BINARY_DIR}/heatmassConfigVersion.cmake
                                   VERSION ${PROJECT_VERSION}
                                   COMPATIBILITY SameMajorVersion)
  install(FILES ${PROJECT_BINARY_DIR}/heatmassConfig.cmake
                ${PROJECT_BINARY_DIR}/heatmassConfigVersion.cmake
          DESTINATION ${heatmass_package_dir})
endif()
