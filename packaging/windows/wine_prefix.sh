# shellcheck shell=bash
# The Wine prefix that every Windows run here goes into, made one way: the build's programs and
# tests (wine-run), the installer's end-to-end test and the start-up benchmark. Sourced.

# Chooses prefix $1 for the Wine commands that follow: 64-bit, Wine's own messages off unless
# WINEDEBUG asks for them, no Mono or Gecko prompts, and no menu entries written into the Linux
# home.
use_wine_prefix() {
  export WINEPREFIX=$1 WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all}
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
}

# Makes the chosen prefix anew. A crash ends the program instead of opening Wine's debugger
# dialog, which nobody would close. Returns once the server has written the registry out.
make_wine_prefix() {
  rm -rf "$WINEPREFIX"
  wineboot --init
  wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f
  wineserver -w
}

# Ends the chosen prefix's Wine server with every program running in it, and waits until it is
# gone. The servers of other prefixes go on.
end_wine_server() {
  wineserver -k 2>/dev/null || true
  wineserver -w
}
