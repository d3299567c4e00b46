# Installs the user units of the update after each draw, the service naming
# the numora-cli of this installation's prefix. They stay off until the user
# turns them on (numora-cli schedule on, or the setting on "Internet-Optionen").
set(folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/lib/systemd/user")
set(NUMORA_CLI "${CMAKE_INSTALL_PREFIX}/bin/numora-cli")
message(STATUS "Installing: ${folder}/numora-update.service")
configure_file("${QUELLMAR_UNIT_SOURCE}/numora-update.service.in"
    "${folder}/numora-update.service" @ONLY)
file(INSTALL "${QUELLMAR_UNIT_SOURCE}/numora-update.timer" DESTINATION "${folder}")
