# Installs the user units of the update after each draw, the service naming
# the numora-cli of this installation's prefix. They stay off until the user
# turns them on (numora-cli schedule on, or the setting on "Internet-Optionen").
set(NUMORA_CLI "${CMAKE_INSTALL_PREFIX}/bin/numora-cli")
configure_file("${QUELLMAR_UNIT_SOURCE}/numora-update.service.in"
    "${QUELLMAR_UNIT_BUILD}/numora-update.service" @ONLY)
# file(INSTALL) puts DESTDIR in front itself.
file(INSTALL "${QUELLMAR_UNIT_BUILD}/numora-update.service"
    "${QUELLMAR_UNIT_SOURCE}/numora-update.timer"
    DESTINATION "${CMAKE_INSTALL_PREFIX}/lib/systemd/user")
