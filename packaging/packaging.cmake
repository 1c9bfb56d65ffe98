# Install rules and the Debian package: the programs with their manual pages,
# the resource file, the desktop entry with its icon, the mesh MIME types and
# the thumbnailer entry.
# Included from the top CMakeLists.txt after the programs are defined.

# Every installed program has its manual page packaging/<program>.1; a new
# program joins this list.
set(GIMBLET_PROGRAMS gimblet gimblet-tool)

set(gimblet_packaging ${PROJECT_SOURCE_DIR}/packaging)
set(gimblet_gzipped ${CMAKE_BINARY_DIR}/packaging)

# Manual pages, Debian's changelog and the news are installed compressed, without a
# name or time stamp inside, so the package is the same on every build.
function(gimblet_gzip source name)
  set(out ${gimblet_gzipped}/${name}.gz)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${gimblet_gzipped}/${name}
    COMMAND gzip -9nf ${gimblet_gzipped}/${name}
    DEPENDS ${source} VERBATIM)
  set_property(GLOBAL APPEND PROPERTY GIMBLET_GZIPPED ${out})
endfunction()

foreach(program IN LISTS GIMBLET_PROGRAMS)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    gimblet_gzip(${gimblet_packaging}/${program}.1 ${program}.1)
    install(FILES ${gimblet_gzipped}/${program}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
endforeach()
gimblet_gzip(${gimblet_packaging}/changelog changelog)
gimblet_gzip(${PROJECT_SOURCE_DIR}/NEWS.md NEWS.md)
get_property(gimblet_gzipped_files GLOBAL PROPERTY GIMBLET_GZIPPED)
add_custom_target(gimblet_packaging_files ALL DEPENDS ${gimblet_gzipped_files})

install(FILES ${PROJECT_SOURCE_DIR}/resources/gim_194.prf DESTINATION ${CMAKE_INSTALL_DATADIR}/gimblet)
install(FILES ${gimblet_packaging}/gimblet.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${gimblet_packaging}/gimblet.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${gimblet_packaging}/gimblet-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
  RENAME gimblet.xml)
# File managers that follow the freedesktop thumbnailer convention draw
# thumbnails of every mesh type above with gimblet-tool render.
install(FILES ${gimblet_packaging}/gimblet.thumbnailer DESTINATION ${CMAKE_INSTALL_DATADIR}/thumbnailers)
install(FILES ${gimblet_packaging}/copyright ${gimblet_gzipped}/changelog.gz ${gimblet_gzipped}/NEWS.md.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

# cpack -G DEB in the build tree: gimblet_<version>_amd64.deb. The icon, MIME
# and desktop caches are refreshed by the triggers of the packages that own
# them, so the package needs no scripts of its own.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gimblet)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The project has no mail address of its own yet. The Maintainer field needs
# one, so it names a host under .invalid, which is reserved never to resolve:
# plainly no address rather than someone else's. Replace it once there is one
# (packaging/changelog's signature too).
set(CPACK_PACKAGE_CONTACT "Gimblet developers <maintainers@gimblet.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interactive editor for 3D polygon meshes")
set(CPACK_PACKAGE_DESCRIPTION
  "Gimblet edits named objects made of vertices, polygons and lines in three
orthographic views, with the mouse and the keyboard and with undo for each
object. It reads and writes NFF, simple .3d, VideoScape GEO and VR386 PLG
files, imports and exports OBJ, STL and PLY and exports POV-Ray scenes.
gimblet-tool reads, converts, generates and changes mesh files from a shell.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
