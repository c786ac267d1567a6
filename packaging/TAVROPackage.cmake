# The Debian package, made by CPack from the install rules. The update
# subsystem checks the name and the version of the packages it downloads:
# "tavro", and the version of the project.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The TAVRO developers")
set(CPACK_PACKAGE_CONTACT "${TAVRO_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keyboard MIDI note and chord controller")
set(CPACK_PACKAGE_DESCRIPTION
"TAVRO turns the computer's typing keyboard into a MIDI note and chord
controller. One key plays a note or a whole voiced chord in the chosen root,
scale and octave; chords can be latched, strummed, given a bass note,
humanised and limited, and a split mode plays melody above and chords below.
Global Play keeps the keyboard playing while another program is in front.

TAVRO makes no sound itself: it sends MIDI through JACK or the ALSA
sequencer to a synthesizer or a digital audio workstation.")
set(CPACK_PACKAGE_FILE_NAME "tavro_${PROJECT_VERSION}_${CMAKE_SYSTEM_PROCESSOR}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TAVRO_WEBSITE_URL}")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${debsig_files})

# The libraries TAVRO links come from dpkg-shlibdeps. Qt loads the rest at
# run time, so no library search finds them: the QML modules that the window
# and Qt's own file dialog import (the platform and image plugins come with
# libqt6gui6 and libqt6svg6). The list is what the installed tree maps when
# started and its Load dialog opened; tests/package/check-package checks it
# against such a start of the built package.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qml6-module-qt-labs-folderlistmodel, qml6-module-qtqml-workerscript, \
qml6-module-qtquick-controls, qml6-module-qtquick-dialogs, qml6-module-qtquick-layouts, \
qml6-module-qtquick-templates, qml6-module-qtquick-window, libfluidsynth3")
# The built-in sound plays the General MIDI soundfont that FluidSynth's
# runtime brings (named above, though shlibdeps finds it too, for that
# soundfont); a larger one sounds better.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "fluid-soundfont-gm")
# A JACK server gives the lowest latency; without one TAVRO plays through the
# ALSA sequencer. Qt's own catalogs put the buttons of its dialogs in the
# language TAVRO reads in.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "jackd2 | pipewire-jack, qt6-translations-l10n")

include(CPack)
