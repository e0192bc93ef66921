#!/usr/bin/env bash
# package_test.sh desktop DESKTOP_FILE
# package_test.sh metainfo METAINFO_FILE
# package_test.sh deb CPACK BUILD_DIR VERSION OUT_DIR MODULE EXECUTABLE...
# package_test.sh apt OUT_DIR
#
# desktop   the menu entry passes desktop-file-validate.
# metainfo  the AppStream metainfo passes appstreamcli validate (no network).
# deb       cpack packages the existing build tree (nothing is rebuilt) into
#           OUT_DIR; the package holds the programs under /usr/bin, the
#           output module at /usr/MODULE (the library folder relative to the
#           prefix), the menu entry, the icons and the metainfo under
#           /usr/share and nothing outside /usr; the installed tree passes
#           appstreamcli validate-tree; its Depends names the fonts and the
#           Debian package of every library the EXECUTABLEs (the module among
#           them) link directly.
# apt       apt resolves the dependencies of the package in OUT_DIR
#           (apt-get install --simulate, nothing is installed).
#
# Exit status: 0 passed, 1 failed, 77 skipped (a tool is missing or apt cannot
# run here).
set -uo pipefail

skip=77
say() { printf '%s\n' "$*"; }
fail() {
  say "FAIL: $*"
  exit 1
}
need() {
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      say "SKIP: $tool is not installed (scripts/setup.sh installs it)"
      exit $skip
    fi
  done
}

check_desktop() {
  need desktop-file-validate
  local out
  out=$(desktop-file-validate "$1" 2>&1) || fail "desktop-file-validate $1: $out"
  # Hints are advice; errors and warnings fail.
  if grep -Eq ': (error|warning):' <<<"$out"; then fail "desktop-file-validate $1: $out"; fi
  say "desktop entry valid: $1"
}

check_metainfo() {
  need appstreamcli
  local out
  out=$(appstreamcli validate --no-net "$1" 2>&1) || fail "appstreamcli validate $1: $out"
  say "$out"
}

# The Debian package owning the shared library NAME as the dynamic loader finds
# it for EXECUTABLE; usrmerge puts a library under /lib and /usr/lib alike.
library_package() {
  local exe=$1 name=$2 path owner
  path=$(ldd "$exe" | awk -v n="$name" '$1 == n { print $3 }')
  [ -n "$path" ] || return 1
  for p in "$path" "/usr$path" "${path#/usr}" "$(readlink -f "$path")"; do
    owner=$(dpkg -S "$p" 2>/dev/null | head -n1 | cut -d: -f1) && [ -n "$owner" ] && {
      say "$owner"
      return 0
    }
  done
  return 1
}

check_deb() {
  local cpack=$1 build=$2 version=$3 out=$4 module=./usr/$5
  shift 5
  need dpkg-deb dpkg-shlibdeps dpkg file ldd readelf
  [ -f "$build/CPackConfig.cmake" ] || fail "no CPackConfig.cmake in $build"
  rm -rf "$out"
  mkdir -p "$out"
  # On a Ninja tree cpack runs the install rules on what is built and builds
  # nothing itself.
  "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out/cpack" >"$out/cpack.log" 2>&1 || {
    cat "$out/cpack.log"
    fail "cpack -G DEB"
  }
  local debs=("$out"/cpack/*.deb)
  if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    fail "expected one .deb, found: ${debs[*]}"
  fi
  local deb=${debs[0]} arch
  arch=$(dpkg --print-architecture)
  [ "$(basename "$deb")" = "r717_${version}_${arch}.deb" ] ||
    fail "package file $(basename "$deb"), expected r717_${version}_${arch}.deb"
  mv "$deb" "$out/"
  deb=$out/$(basename "$deb")

  local field expected
  for field in Package:r717 Version:$version Architecture:$arch Section:science; do
    expected=${field#*:}
    [ "$(dpkg-deb -f "$deb" "${field%%:*}")" = "$expected" ] ||
      fail "control field ${field%%:*} is '$(dpkg-deb -f "$deb" "${field%%:*}")', expected '$expected'"
  done

  local contents
  contents=$(dpkg-deb --contents "$deb" | awk '{ print $1 " " $6 }')
  local share=./usr/share
  local path
  for path in ./usr/bin/r717 ./usr/bin/r717-props $share/applications/r717.desktop \
    $share/metainfo/io.github.r717.r717.metainfo.xml \
    $share/icons/hicolor/64x64/apps/r717.png $share/icons/hicolor/256x256/apps/r717.png \
    $share/icons/hicolor/scalable/apps/r717.svg; do
    grep -q " $path\$" <<<"$contents" || fail "$path is not in the package"
  done
  grep -Eq "^-[rwx-]{9} $module\$" <<<"$contents" || fail "$module is not in the package as a file"
  for path in ./usr/bin/r717 ./usr/bin/r717-props; do
    grep -Eq "^-rwxr-xr-x $path\$" <<<"$contents" || fail "$path is not an executable file"
  done
  local stray
  stray=$(grep -v '^d' <<<"$contents" | awk '{ print $2 }' | grep -v '^\./usr/' || true)
  [ -z "$stray" ] || fail "files outside /usr: $stray"

  local tree=$out/tree
  dpkg-deb -x "$deb" "$tree" || fail "dpkg-deb -x"
  if command -v appstreamcli >/dev/null; then
    appstreamcli validate-tree --no-net "$tree" >"$out/validate-tree.log" 2>&1 || {
      cat "$out/validate-tree.log"
      fail "appstreamcli validate-tree on the installed files"
    }
  else
    say "appstreamcli is not installed: the installed tree is not validated"
  fi
  "$tree/usr/bin/r717-props" --help >/dev/null 2>&1 ||
    fail "the packaged r717-props does not run (--help)"

  local depends
  depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//; s/|.*//')
  local package
  for package in fonts-liberation fonts-dejavu-core; do
    grep -qx "$package" <<<"$depends" || fail "Depends lacks $package"
  done
  local exe name
  for exe in "$@"; do
    for name in $(readelf -d "$exe" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
      package=$(library_package "$exe" "$name") || fail "no Debian package owns $name of $exe"
      grep -qx "$package" <<<"$depends" ||
        fail "Depends lacks $package, the owner of $name that $(basename "$exe") links"
    done
  done
  say "package: $deb"
  say "Depends: $(dpkg-deb -f "$deb" Depends)"
}

check_apt() {
  local out=$1
  need apt-get
  local debs=("$out"/r717_*.deb)
  [ -f "${debs[0]}" ] || {
    say "SKIP: no package in $out (the packaging_deb test makes it)"
    exit $skip
  }
  local log
  log=$(apt-get install --simulate --no-install-recommends "${debs[0]}" 2>&1)
  local rc=$?
  if [ $rc -ne 0 ] && grep -Eqi 'permission denied|are you root|could not open lock' <<<"$log"; then
    say "SKIP: apt-get cannot run here: $log"
    exit $skip
  fi
  [ $rc -eq 0 ] || fail "apt-get install --simulate ${debs[0]}: $log"
  grep -q '^Inst r717 ' <<<"$log" || fail "apt-get would not install r717: $log"
  say "$log" | grep -E '^(Inst|Conf) '
}

mode=${1:-}
shift || true
case $mode in
  desktop) check_desktop "$@" ;;
  metainfo) check_metainfo "$@" ;;
  deb) check_deb "$@" ;;
  apt) check_apt "$@" ;;
  *) fail "usage: $0 desktop|metainfo|deb|apt ARGS..." ;;
esac
