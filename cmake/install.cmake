# cmake --install <build> --prefix <dir> installs
#   bin/                         steamair, psychro, cool, MOLARO
#   share/man/man1/              their manual pages, <program>.1, with the version
#   share/doc/heat_mass_suite/   the documents the pages send the reader to:
#                                examples/<program>.md, validation.md with
#                                validation/*.png, figures.md with figures/*.svg,
#                                python/*.md (the models from Python)
#   include/moistair/            the moist-air library's headers
#   share/cmake/moistair/        its package: find_package(moistair CONFIG)
#   lib/, include/<folder>/,     the models as static libraries, their headers and
#   lib/cmake/heatmass/          their package: find_package(heatmass CONFIG COMPONENTS ...)
#                                (cmake/heatmass.cmake)
#   lib/python3.X/site-packages/ the Python package heatmass, where it is built
#                                (python/CMakeLists.txt; HEATMASS_PYTHON_SITE_PACKAGES)
# Each part is installed where its folder is built (see SUITE_COMPONENTS).

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# The manual pages as installed: their footer names the suite's version, from
# project().  The docs tests render these.
file(GLOB suite_manual_pages CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/man/*.1)
foreach(page IN LISTS suite_manual_pages)
  get_filename_component(page_name ${page} NAME)
  configure_file(${page} ${PROJECT_BINARY_DIR}/man/${page_name} @ONLY)
endforeach()

foreach(program IN ITEMS steamair psychro cool molaro_program)
  if(NOT TARGET ${program})
    continue()
  endif()
  install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # The page bears the name the program is called by (MOLARO for molaro_program).
  get_target_property(name ${program} OUTPUT_NAME)
  if(NOT name)
    set(name ${program})
  endif()
  install(FILES ${PROJECT_BINARY_DIR}/man/${name}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${PROJECT_SOURCE_DIR}/docs/examples/${name}.md DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
endforeach()

# The validation page and the figures page beside the pictures they show,
# under the names their links give.
file(GLOB suite_validation_figures CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/validation/*.png)
file(GLOB suite_run_figures CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/figures/*.svg)
install(FILES ${PROJECT_SOURCE_DIR}/docs/validation.md ${PROJECT_SOURCE_DIR}/docs/figures.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${suite_validation_figures} DESTINATION ${CMAKE_INSTALL_DOCDIR}/validation)
install(FILES ${suite_run_figures} DESTINATION ${CMAKE_INSTALL_DOCDIR}/figures)
# The pages of the models from Python, each a session with its output.
file(GLOB suite_python_pages CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/python/*.md)
list(APPEND suite_python_pages ${PROJECT_SOURCE_DIR}/docs/moist_air_sweep.md ${PROJECT_SOURCE_DIR}/docs/cooling_tower_ntu.md)
install(FILES ${suite_python_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR}/python)

if(TARGET moistair)
  # Header-only, so its package does not depend on the architecture.
  set(moistair_package_dir ${CMAKE_INSTALL_DATADIR}/cmake/moistair)
  install(TARGETS moistair EXPORT moistairTargets
          FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
  install(EXPORT moistairTargets NAMESPACE moistair:: DESTINATION ${moistair_package_dir})
  configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/moistairConfig.cmake.in
                                ${PROJECT_BINARY_DIR}/moistairConfig.cmake
                                INSTALL_DESTINATION ${moistair_package_dir})
  write_basic_package_version_file(${PROJECT_BINARY_DIR}/moistairConfigVersion.cmake
                                   VERSION ${PROJECT_VERSION}
                                   COMPATIBILITY SameMajorVersion
                                   ARCH_INDEPENDENT)
  install(FILES ${PROJECT_BINARY_DIR}/moistairConfig.cmake
                ${PROJECT_BINARY_DIR}/moistairConfigVersion.cmake
          DESTINATION ${moistair_package_dir})
endif()

# --- The models as libraries: the package heatmass -------------------------
include(${PROJECT_SOURCE_DIR}/cmake/heatmass.cmake)
# ---------------------------------------------------------------------------

# Installing into a fresh prefix and using it: the test configures and builds a
# small project of its own, a few seconds on many cores.
set(suite_all_parts TRUE)
foreach(part IN ITEMS steamair psychro cool molaro_program moistair)
  if(NOT TARGET ${part})
    set(suite_all_parts FALSE)
  endif()
endforeach()
if(BUILD_TESTING AND suite_all_parts)
  add_test(NAME install
           COMMAND ${PROJECT_SOURCE_DIR}/tests/install/install_test.sh
                   ${PROJECT_BINARY_DIR} ${PROJECT_VERSION} ${CMAKE_CXX_COMPILER} $<CONFIG>)
  set_tests_properties(install PROPERTIES LABELS install TIMEOUT 900)
endif()
