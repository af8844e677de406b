#!/usr/bin/env bash
# The Debian package as a user gets it: builds it from BUILD_DIR with cpack,
# checks its control fields, maintainer scripts and file list, unpacks it
# into a scratch folder and runs every program there with --version and
# --help and no display; then the desktop entry, the AppStream metadata and
# the man pages go through their checkers. Prints how long cpack took.
#
#   scripts/e2e/package_e2e.sh BUILD_DIR
set -euo pipefail

BUILD="$(cd "${1:?usage: package_e2e.sh BUILD_DIR}" && pwd)"
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
for tool in cpack dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli groff lintian; do
  command -v "$tool" >/dev/null || { echo "package_e2e: $tool is missing" >&2; exit 1; }
done
[ -f "$BUILD/CPackConfig.cmake" ] || { echo "package_e2e: configure $BUILD first" >&2; exit 1; }

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

fail() {
  echo "package_e2e: $*" >&2
  exit 1
}

# Everything the package puts on the machine. A new program adds its binary
# and its man page here.
EXPECTED_FILES="
/usr/bin/korvantis
/usr/bin/korvantis-box
/usr/bin/korvantis-render
/usr/lib/udev/rules.d/60-korvantis.rules
/usr/share/applications/org.korvantis.Korvantis.desktop
/usr/share/icons/hicolor/128x128/apps/korvantis.png
/usr/share/doc/korvantis/changelog.gz
/usr/share/doc/korvantis/copyright
/usr/share/man/man1/korvantis-box.1.gz
/usr/share/man/man1/korvantis-render.1.gz
/usr/share/man/man1/korvantis.1.gz
/usr/share/metainfo/org.korvantis.Korvantis.metainfo.xml
"

start_ns=$(date +%s%N)
cpack --config "$BUILD/CPackConfig.cmake" -B "$WORK/cpack" >"$WORK/cpack.log" 2>&1 ||
  { cat "$WORK/cpack.log" >&2; fail "cpack failed"; }
cpack_ms=$((($(date +%s%N) - start_ns) / 1000000))
debs=("$WORK"/cpack/korvantis_*.deb)
[ "${#debs[@]}" -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single korvantis package"
DEB="${debs[0]}"
echo "  $(basename "$DEB"): $(($(stat -c %s "$DEB") / 1024)) KiB, cpack took $cpack_ms ms"

# Debian's own checker: any error or warning fails. An override belongs in
# packaging/debian only with a comment that says why.
lintian --fail-on error,warning "$DEB" >"$WORK/lintian.log" 2>&1 ||
  { cat "$WORK/lintian.log" >&2; fail "lintian has errors or warnings"; }
echo "  lintian: clean"

# Control fields.
field() { dpkg-deb --field "$DEB" "$1"; }
[ "$(field Package)" = korvantis ] || fail "package name is '$(field Package)'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture is '$(field Architecture)'"
[ -n "$(field Maintainer)" ] && [ -n "$(field Description)" ] || fail "no maintainer or description"
VERSION="$(field Version)"
DEPENDS="$(field Depends)"
# The libraries the program links come from dpkg-shlibdeps, the font from us.
for needed in 'libc6 (>=' 'libqt6widgets6 (>=' 'libqt6core6 (>=' 'libudev1 (>=' 'libasound2 (>=' \
  'liblzo2-2 (>=' 'fonts-wqy-zenhei | fonts-noto-cjk'; do
  [[ "$DEPENDS" == *"$needed"* ]] || fail "Depends lacks '$needed': $DEPENDS"
done
echo "  Version: $VERSION"
echo "  Depends: $DEPENDS"

# Maintainer scripts: both reload udev, and only where udev runs. Run them
# with a udevadm that writes down what it is asked.
dpkg-deb --control "$DEB" "$WORK/control"
mkdir "$WORK/fakebin"
printf '#!/bin/sh\necho "$*" >> "%s"\n' "$WORK/udevadm.calls" >"$WORK/fakebin/udevadm"
chmod +x "$WORK/fakebin/udevadm"
for call in "postinst configure" "postrm remove"; do
  read -r script action <<<"$call"
  [ -x "$WORK/control/$script" ] || fail "no executable $script"
  rm -f "$WORK/udevadm.calls"
  PATH="$WORK/fakebin:$PATH" "$WORK/control/$script" "$action" || fail "$script $action failed"
  if [ -S /run/udev/control ]; then
    [ "$(cat "$WORK/udevadm.calls")" = "control --reload-rules" ] || fail "$script did not reload the udev rules"
  else
    [ ! -e "$WORK/udevadm.calls" ] || fail "$script called udevadm without a running udev"
  fi
done

# File list: exactly the expected files, owned by root, programs executable
# and everything else only readable.
dpkg-deb --contents "$DEB" | awk '{ print $1, $2, $6 }' | sed 's| \./| /|' >"$WORK/contents"
files="$(awk '$1 !~ /^d/ { print $3 }' "$WORK/contents" | sort)"
[ "$files" = "$(echo "$EXPECTED_FILES" | sed '/^$/d' | sort)" ] ||
  fail "file list differs:$(diff <(echo "$EXPECTED_FILES" | sed '/^$/d' | sort) <(echo "$files") || true)"
awk '$2 != "root/root" { print "  not root/root: " $3; bad = 1 } END { exit bad }' "$WORK/contents" ||
  fail "files not owned by root"
awk '$1 !~ /^d/ && (($3 ~ /^\/usr\/bin\// && $1 != "-rwxr-xr-x") || ($3 !~ /^\/usr\/bin\// && $1 != "-rw-r--r--")) {
       print "  " $1 " " $3; bad = 1 } END { exit bad }' "$WORK/contents" || fail "files with wrong modes"

# The unpacked programs answer --version and --help on a terminal without
# any display, and each has a man page that formats without warnings.
dpkg-deb -x "$DEB" "$WORK/root"
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
for program in "$WORK"/root/usr/bin/*; do
  name="$(basename "$program")"
  out="$("${no_display[@]}" "$program" --version)" || fail "$name --version failed"
  [ "${out##* }" = "$VERSION" ] && [ "$(echo "$out" | wc -l)" -eq 1 ] ||
    fail "$name --version says '$out', the package is $VERSION"
  out="$("${no_display[@]}" "$program" --help)" || fail "$name --help failed"
  [[ "$out" == *Usage:*--version* ]] || fail "$name --help lists no usage and --version: $out"
  page="$WORK/root/usr/share/man/man1/$name.1.gz"
  [ -f "$page" ] || fail "$name has no man page"
  warnings="$(zcat "$page" | LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z 2>&1)"
  [ -z "$warnings" ] || fail "man page of $name: $warnings"
  echo "  $name: $("${no_display[@]}" "$program" --version), --help and man page"
done

# The window's own command line: Qt's options pass, anything else is refused
# once Qt has taken its own.
KORVANTIS="$WORK/root/usr/bin/korvantis"
out="$("${no_display[@]}" "$KORVANTIS" -platform offscreen --version)" || fail "--version after a Qt option failed"
[ "$out" = "Korvantis $VERSION" ] || fail "--version after a Qt option says '$out'"
for bad in --no-such-option stray-argument; do
  status=0
  err="$("${no_display[@]}" XDG_RUNTIME_DIR="$WORK" "$KORVANTIS" -platform offscreen "$bad" 2>&1)" || status=$?
  [ "$status" -eq 2 ] && [[ "$err" == *"${bad#--}"* ]] || fail "korvantis $bad: exit $status, '$err'"
done
echo "  korvantis takes Qt's options and refuses others"

# Desktop entry: valid, and what it names is in the package.
APPS="$WORK/root/usr/share/applications"
for entry in "$APPS"/*.desktop; do
  desktop-file-validate "$entry" || fail "$(basename "$entry") is not valid"
  exec_name="$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")"
  icon="$(sed -n 's/^Icon=//p' "$entry")"
  [ -x "$WORK/root/usr/bin/$exec_name" ] || fail "$(basename "$entry") runs '$exec_name', which is not in the package"
  compgen -G "$WORK/root/usr/share/icons/hicolor/*/apps/$icon.png" >/dev/null ||
    fail "$(basename "$entry") shows icon '$icon', which is not in the package"
done

# AppStream: the installed tree validates (which includes finding the
# desktop entry it launches), and its screenshot is one we keep.
appstreamcli validate-tree --no-net "$WORK/root" >"$WORK/appstream.log" 2>&1 ||
  { cat "$WORK/appstream.log" >&2; fail "the AppStream metadata is not valid"; }
for image in $(sed -n 's|.*<image>.*/\(.*\)</image>.*|\1|p' "$WORK"/root/usr/share/metainfo/*.xml); do
  [ -f "$ROOT/packaging/screenshots/$image" ] || fail "screenshot $image is not in packaging/screenshots"
done
echo "  desktop entry and AppStream metadata are valid"
echo "package_e2e: passed"
