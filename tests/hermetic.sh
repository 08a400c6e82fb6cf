# shellcheck shell=bash
# Shared by the test scripts: what they start runs in an environment of its
# own, never in the desktop session of whoever runs the tests. Source it and
# call isolate_environment.

# isolate_environment FOLDER: makes FOLDER hold the test's home and its XDG
# folders (configuration, data, cache, state and a private runtime folder),
# sets the C.UTF-8 locale, and clears what a desktop session hands down:
# - no display until the test starts its own X server, and no Wayland, X
#   authority or session manager of the desktop's;
# - an explicit none as the session bus, so that no library reaches the
#   desktop's bus nor autolaunches one (libdbus does with dbus-x11 installed,
#   and writes ~/.dbus); a test that needs a bus starts its own;
# - no accessibility bus but the test's own, and no desktop's look: with
#   XDG_CURRENT_DESKTOP=GNOME Qt loads its GTK theme, which brings GTK's
#   accessibility bridge and dconf along, so Qt uses its generic theme here;
#   nor the desktop's input method, scale, style or plugins.
# A test that means one of these sets it after the call.
isolate_environment() {
    local root=$1 name
    mkdir -p "$root/home" "$root/config" "$root/data" "$root/cache" "$root/state" "$root/runtime"
    chmod 700 "$root/runtime"
    while IFS= read -r name; do
        unset "$name"
    done < <(compgen -e | grep -E '^(XDG_|LC_|DBUS_|AT_SPI_|GTK|GDK_|GNOME_|KDE_)')
    unset DISPLAY WAYLAND_DISPLAY XAUTHORITY SESSION_MANAGER DESKTOP_SESSION WINDOWPATH LANGUAGE \
        XMODIFIERS QT_IM_MODULE QT_STYLE_OVERRIDE QT_PLUGIN_PATH QT_QPA_PLATFORM_PLUGIN_PATH \
        QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING \
        QT_FONT_DPI QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON NO_AT_BRIDGE
    export HOME=$root/home
    export XDG_CONFIG_HOME=$root/config XDG_DATA_HOME=$root/data XDG_CACHE_HOME=$root/cache
    export XDG_STATE_HOME=$root/state XDG_RUNTIME_DIR=$root/runtime
    export XDG_CONFIG_DIRS=/etc/xdg XDG_DATA_DIRS=/usr/local/share:/usr/share
    export LANG=C.UTF-8
    export DBUS_SESSION_BUS_ADDRESS=disabled:
    export QT_QPA_PLATFORMTHEME=generic
}
