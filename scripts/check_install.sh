#!/usr/bin/env bash
# Installs a built tree into a temporary prefix and checks it as a user's machine would see it: the
# programs answer --help, the desktop entry, AppStream metadata, icons, file type, manual pages and
# completion are in place and valid, the manual pages and the completion know every command and option
# the programs' own help lists, the user manual and the machine-readable copyright file are installed
# where the help and the manual pages say, and the installed command-line tool works from another
# folder. Then builds the Debian package and checks that it holds the same files, depends on Qt and names
# a real maintainer.
#
#   scripts/check_install.sh [BUILD_DIR]      (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD
build=$(realpath "${1:-build}")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
pass() { echo "ok: $*"; }

cmake --install "$build" --prefix "$prefix" >"$work/install.log"
app_id=com.zentar.VelorT3
share=$prefix/share
export QT_QPA_PLATFORM=offscreen

# --- Programs ------------------------------------------------------------------------------------
for program in velor-t3 velor-t3-cli velor-test-radio; do
    if [[ ! -x $prefix/bin/$program ]]; then
        fail "bin/$program is not installed"
    elif ! "$prefix/bin/$program" --help >"$work/$program.help" 2>&1; then
        fail "$program --help exits with an error"
    elif ! grep -qi "usage" "$work/$program.help"; then
        fail "$program --help prints no usage"
    else
        pass "$program --help"
    fi
done

# --- Desktop entry, icons, file type ---------------------------------------------------------------
desktop=$share/applications/$app_id.desktop
if [[ ! -f $desktop ]]; then
    fail "share/applications/$app_id.desktop is not installed"
elif ! desktop-file-validate "$desktop"; then
    fail "desktop-file-validate rejects $app_id.desktop"
else
    pass "desktop entry validates"
    key() { sed -n "s/^$1=//p" "$desktop" | head -n 1; }
    exec_program=$(key Exec | cut -d' ' -f1)
    [[ -x $prefix/bin/$exec_program ]] || fail "the desktop entry starts '$exec_program', which is not installed"
    [[ $(key Exec) == *%[fFuU]* ]] || fail "the desktop entry does not pass the file it opens"
    [[ $(key Icon) == "$app_id" ]] || fail "the desktop entry's icon is '$(key Icon)', not $app_id"
    mime_type=$(key MimeType | cut -d';' -f1)
fi

[[ -f $share/icons/hicolor/scalable/apps/$app_id.svg ]] || fail "the scalable icon is not installed"
xmllint --noout "$share/icons/hicolor/scalable/apps/$app_id.svg" || fail "the scalable icon is no valid SVG"
for size in 16 22 24 32 48 64 128 256; do
    png=$share/icons/hicolor/${size}x${size}/apps/$app_id.png
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    if [[ ! -f $png ]]; then
        fail "the ${size}x${size} icon is not installed"
    elif [[ $(od -An -tx1 -N4 "$png" | tr -d ' ') != 89504e47 ||
        $(od -An -tu4 --endian=big -j16 -N8 "$png" | xargs) != "$size $size" ]]; then
        fail "the ${size}x${size} icon is not a ${size}x${size} PNG"
    fi
done
pass "icons"

mime_xml=$share/mime/packages/$app_id.xml
if [[ ! -f $mime_xml ]]; then
    fail "share/mime/packages/$app_id.xml is not installed"
else
    # Build a file type database from our entry alone, as update-mime-database does on the machine.
    mkdir -p "$work/mime/packages" "$work/empty-home"
    cp "$mime_xml" "$work/mime/packages/"
    if ! XDG_DATA_DIRS=$work update-mime-database "$work/mime" >"$work/mime.log" 2>&1 ||
        [[ -s $work/mime.log ]]; then
        cat "$work/mime.log" >&2
        fail "update-mime-database rejects $app_id.xml"
    elif grep -q ":${mime_type:-none}:" "$work/mime/globs2"; then
        # Other programs' *.dat files are no configurations of ours: the type goes by content.
        fail "the file type ${mime_type:-(none)} claims files by their name: $(grep ":${mime_type:-none}:" "$work/mime/globs2")"
    elif ! grep -qa "${mime_type:-none}" "$work/mime/magic"; then
        fail "the file type ${mime_type:-(none)} has no content rule (magic)"
    elif ! command -v gio >/dev/null; then
        fail "gio (package libglib2.0-bin) is missing: the file type cannot be tried on files"
    else
        # What a desktop makes of files (our database beside the system's): configurations are ours
        # under any name, compressed or not; other programs' .dat files are not.
        type_of() {
            XDG_DATA_HOME=$work/empty-home XDG_DATA_DIRS=$work:${XDG_DATA_DIRS:-/usr/local/share:/usr/share} \
                gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'
        }
        mkdir -p "$work/files"
        (cd "$work/files" && XDG_CONFIG_HOME=$work/config "$prefix/bin/velor-t3-cli" new -o radio.dat >/dev/null) ||
            fail "velor-t3-cli new could not make a data file"
        cp "$work/files/radio.dat" "$work/files/radio-without-extension"
        cp "$source_dir/tests/fuzz/corpus/data_file/plain_zero_passes.dat" "$work/files/uncompressed.dat"
        cp "$source_dir/tests/fuzz/corpus/data_file/three_channels.dat" "$work/files/three-channels.dat"
        # An image full of "E": its compression takes the E of the signature out.
        head -c 4096 /dev/zero | tr '\0' 'E' >"$work/files/e.img"
        "$prefix/bin/velor-t3-cli" encode "$work/files/e.img" -o "$work/files/letter-taken-out.dat" >/dev/null ||
            fail "velor-t3-cli encode could not make a data file"
        head -c 4096 /dev/urandom >"$work/files/another-program.dat"
        head -c 4096 /dev/zero >"$work/files/zeros.dat"
        printf 'VRQFE\0\0\0\0another program\n' >"$work/files/almost.dat"
        for file in radio.dat radio-without-extension uncompressed.dat three-channels.dat letter-taken-out.dat; do
            [[ $(type_of "$work/files/$file") == "$mime_type" ]] ||
                fail "$file is not of the type $mime_type but $(type_of "$work/files/$file")"
        done
        for file in another-program.dat zeros.dat almost.dat; do
            [[ $(type_of "$work/files/$file") != "$mime_type" ]] || fail "another program's $file is taken as $mime_type"
        done
        pass "data files are $mime_type by content, other programs' .dat files are not"
    fi
fi

# --- AppStream metadata ---------------------------------------------------------------------------
metainfo=$share/metainfo/$app_id.metainfo.xml
if [[ ! -f $metainfo ]]; then
    fail "share/metainfo/$app_id.metainfo.xml is not installed"
elif ! command -v appstreamcli >/dev/null; then
    fail "appstreamcli (package appstream) is missing: the metadata cannot be validated"
elif ! appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1; then
    cat "$work/appstream.log" >&2
    fail "appstreamcli validate rejects $app_id.metainfo.xml"
else
    # What the metadata says must be what is installed: the desktop entry it launches, the programs
    # and the file type it provides, and the version the program reports.
    xpath() { xmllint --xpath "$1" "$metainfo" 2>/dev/null; }
    [[ $(xpath 'string(/component/id)') == "$app_id" ]] || fail "the metadata's id is not $app_id"
    launchable=$(xpath 'string(/component/launchable[@type="desktop-id"])')
    [[ -f $share/applications/$launchable ]] || fail "the metadata launches '$launchable', which is not installed"
    for binary in $(xpath '/component/provides/binary/text()'); do
        [[ -x $prefix/bin/$binary ]] || fail "the metadata provides the program '$binary', which is not installed"
    done
    [[ $(xpath 'string(/component/provides/mediatype)') == "${mime_type:-none}" ]] ||
        fail "the metadata's file type is not the desktop entry's ${mime_type:-(none)}"
    [[ $(xpath 'string(/component/project_license)') == GPL-3.0-or-later ]] ||
        fail "the metadata's project licence is not GPL-3.0-or-later"
    version=$("$prefix/bin/velor-t3" --version 2>/dev/null | awk '{print $NF}')
    [[ $(xpath 'string(/component/releases/release[1]/@version)') == "$version" ]] ||
        fail "the metadata's newest release is not the program's version $version"
    pass "AppStream metadata validates and matches the installed tree (release $version)"
fi

# --- User manual and licence ---------------------------------------------------------------------
doc=$share/doc/velor-t3
for manual in manual.md manual.zh_CN.md; do
    if [[ ! -f $doc/$manual ]]; then
        fail "share/doc/velor-t3/$manual is not installed"
    elif ! cmp -s "$doc/$manual" "$source_dir/docs/$manual"; then
        fail "share/doc/velor-t3/$manual is not docs/$manual"
    fi
done
# The installed command-line tool's help names the installed manual; the manual pages point at it.
help_manual=$("$prefix/bin/velor-t3-cli" --help | sed -n '/^The user manual/{n;s/^ *//p}')
[[ $help_manual == "$doc/manual.md" ]] ||
    fail "velor-t3-cli --help names the manual '$help_manual', not the installed $doc/manual.md"
for page in velor-t3 velor-t3-cli; do
    zcat "$share/man/man1/$page.1.gz" 2>/dev/null | sed 's/\\-/-/g' | grep -q "share/doc/velor-t3/manual.md" ||
        fail "$page.1 does not point at the manual share/doc/velor-t3/manual.md"
done
pass "user manual installed in English and Chinese, named by the help and the manual pages"

# The copyright file in Debian's machine-readable format: a header paragraph naming the format, then
# paragraphs of files with their copyright and licence, and the text of every licence they name.
copyright=$doc/copyright
if [[ ! -f $copyright ]]; then
    fail "share/doc/velor-t3/copyright is not installed"
else
    problems=$(awk '
        function paragraph_end() {
            if (fields == 0) return
            n++
            if (n == 1 && header["Format"] !~ /^https?:\/\/www\.debian\.org\/doc\/packaging-manuals\/copyright-format\/1\.0\/?$/)
                print "the first paragraph does not name the format 1.0"
            if (n > 1 && ("Files" in header)) {
                if (!("Copyright" in header)) print "the paragraph of " header["Files"] " has no Copyright"
                if (!("License" in header)) print "the paragraph of " header["Files"] " has no License"
                else used[header["License"]] = 1
            } else if (n > 1 && ("License" in header)) {
                if (!has_text) print "the licence " header["License"] " has no text"
                defined[header["License"]] = 1
            } else if (n > 1) {
                print "paragraph " n " has neither Files nor License"
            }
            delete header; fields = 0; has_text = 0; last = ""
        }
        /^[ \t]*$/ { paragraph_end(); next }
        /^[ \t]/ { if (last == "License") has_text = 1; next }
        /^[A-Za-z-]+:/ {
            last = substr($0, 1, index($0, ":") - 1)
            value = substr($0, index($0, ":") + 1); sub(/^[ \t]+/, "", value); sub(/[ \t]+$/, "", value)
            header[last] = value; fields++; next
        }
        { print "line " NR " is neither a field nor a continuation: " $0 }
        END {
            paragraph_end()
            for (l in used) if (!(l in defined)) print "the licence " l " is used but its text is not given"
            if (!("GPL-3+" in used)) print "the program is not under GPL-3+"
        }' "$copyright")
    if [[ -n $problems ]]; then
        fail "share/doc/velor-t3/copyright: $problems"
    elif ! grep -q "/usr/share/common-licenses/GPL-3" "$copyright"; then
        fail "share/doc/velor-t3/copyright does not point at the system's GPL-3 text"
    else
        pass "machine-readable copyright file: GPL-3+"
    fi
fi
[[ $(sed -n '1p' "$source_dir/LICENSE" | xargs) == "GNU GENERAL PUBLIC LICENSE" &&
    $(sed -n '2p' "$source_dir/LICENSE" | xargs) == "Version 3, 29 June 2007" ]] ||
    fail "LICENSE is not the text of the GNU General Public License version 3"

# --- Manual pages and completion -----------------------------------------------------------------
cli=$prefix/bin/velor-t3-cli
# The commands "velor-t3-cli --help" lists, one per line.
commands=$("$cli" --help | sed -n '/^Commands:/,/^$/{/^  [a-z]/{s/^ *\([a-z][a-z0-9-]*\).*/\1/p}}')
[[ -n $commands ]] || fail "velor-t3-cli --help lists no commands"
# The options a Qt --help text lists: the names in front of each "Options:" line.
options_of() {
    sed -n '/^Options:/,/^$/p' | grep -E '^ +-' | sed 's/^ *//; s/  .*//; s/<[^>]*>//g' |
        grep -oE -- '--?[a-z][a-z0-9-]*'
}
# The source of a manual page with roff's \- turned into plain hyphens.
man_text() { zcat "$share/man/man1/$1.1.gz" | sed 's/\\-/-/g'; }
# Its OPTIONS section, where each option has its own entry.
man_options() { man_text "$1" | sed -n '/^\.SH OPTIONS/,/^\.SH [^O]/p'; }

for page in velor-t3 velor-t3-cli velor-test-radio; do
    man=$share/man/man1/$page.1.gz
    if [[ ! -f $man ]]; then
        fail "share/man/man1/$page.1.gz is not installed"
        continue
    fi
    warnings=$(zcat "$man" | groff -man -ww -z -Tutf8 2>&1)
    [[ -z $warnings ]] || fail "$page.1 has roff warnings: $warnings"
done
# The programs' own options are in their manual pages.
for option in $(options_of <"$work/velor-t3.help"); do
    [[ $option == --help-all ]] || man_options velor-t3 | grep -qe "$option\b" || fail "velor-t3.1 does not describe $option"
done
radio_options=$(grep -oE -- '--[a-z][a-z0-9-]*' "$work/velor-test-radio.help" | sort -u)
for option in $radio_options; do
    man_options velor-test-radio | grep -qe "$option\b" || fail "velor-test-radio.1 does not describe $option"
done

completion=$share/bash-completion/completions/velor-t3-cli
[[ -f $completion ]] || fail "share/bash-completion/completions/velor-t3-cli is not installed"
# What the completion offers for a command line whose last word is being typed.
complete_line() {
    bash --norc --noprofile -c '
        source "$1"; shift
        COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        _velor_t3_cli velor-t3-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
        printf "%s\n" "${COMPREPLY[@]}"' complete_line "$completion" velor-t3-cli "$@"
}
offered=$(complete_line "")
for command in $commands; do
    # The command's block in the manual page: between its ".SS" usage line and the next heading.
    block=$(man_text velor-t3-cli | sed -n "/^\.SS \"${command}[ \"]/,/^\.S[SH]/p" | sed '1d;$d')
    [[ -n $block ]] || fail "velor-t3-cli.1 has no section for the command '$command'"
    grep -qx "$command" <<<"$offered" || fail "the completion does not offer the command '$command'"
    command_options=$(complete_line "$command" "-")
    for option in $("$cli" "$command" --help | options_of); do
        # -h/--help is described once for all commands; every other option in the command's section.
        if [[ $option == -h || $option == --help ]]; then
            man_options velor-t3-cli | grep -qe "$option\b" || fail "velor-t3-cli.1 does not describe $option"
        else
            grep -qe "$option\b" <<<"$block" || fail "velor-t3-cli.1 does not describe '$command $option'"
        fi
        grep -qx -- "$option" <<<"$command_options" || fail "the completion does not offer '$command $option'"
    done
done
pass "manual pages and completion cover: $(tr '\n' ' ' <<<"$commands")"
# Values: band ranges, files for the output.
[[ $(complete_line new --band-a 13) == 136-174 ]] || fail "the completion does not offer band ranges"
[[ $(complete_line new --band-a = 43) == 430-440 ]] || fail "the completion does not complete --band-a=VALUE"
touch "$work/backup-one.dat"
[[ $(complete_line info "$work/backup-o") == "$work/backup-one.dat" ]] || fail "the completion does not offer files"

# --- The installed command-line tool from another folder -------------------------------------------
mkdir "$work/elsewhere"
(
    cd "$work/elsewhere"
    export XDG_CONFIG_HOME=$work/config
    "$cli" new --band-a 136-174 --band-b 400-480 -o radio.dat
    "$cli" info radio.dat >info.txt
) || fail "the installed velor-t3-cli new/info failed"
if grep -qx "Model: ZT-K47" "$work/elsewhere/info.txt" &&
    grep -qx "Band A: 136-174 MHz" "$work/elsewhere/info.txt" &&
    grep -qx "Band B: 400-480 MHz" "$work/elsewhere/info.txt"; then
    pass "installed velor-t3-cli new + info from another folder"
else
    cat "$work/elsewhere/info.txt" >&2
    fail "velor-t3-cli info does not show the new configuration"
fi

# --- The Debian package --------------------------------------------------------------------------
(cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1) || {
    cat "$work/cpack.log" >&2
    fail "cpack -G DEB failed"
}
deb=$(find "$work/package" -maxdepth 1 -name 'velor-t3_*.deb' | head -n 1)
if [[ -z $deb ]]; then
    fail "cpack made no velor-t3_*.deb"
else
    # A maintainer that mail reaches, not a placeholder address.
    maintainer=$(dpkg-deb -f "$deb" Maintainer)
    if [[ ! $maintainer =~ ^[^\<]+\ \<[^@\ ]+@([a-z0-9-]+\.)+[a-z]{2,}\>$ ||
        $maintainer =~ \.(invalid|example|test|localhost|local)\> || $maintainer =~ @(example|localhost)\. ]]; then
        fail "the package's maintainer is no real address: '$maintainer'"
    fi
    depends=$(dpkg-deb -f "$deb" Depends)
    for needed in libqt6widgets6 libqt6serialport6 libqt6core6 qt6-qpa-plugins; do
        [[ $depends == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
    done
    # The package holds what cmake --install installs, under /usr.
    dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./usr/||' | sort >"$work/deb.files"
    (cd "$prefix" && find . -type f -o -type l) | sed 's|^\./||' | sort >"$work/prefix.files"
    if diff "$work/prefix.files" "$work/deb.files" >&2; then
        pass "Debian package $(basename "$deb"): same files; Maintainer: $maintainer; Depends: $depends"
    else
        fail "the package's files differ from the installed tree"
    fi
fi

if ((failures)); then
    echo "check_install: $failures failure(s)" >&2
    exit 1
fi
echo "check_install: the installed tree is complete"
