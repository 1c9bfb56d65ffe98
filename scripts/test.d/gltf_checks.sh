#!/usr/bin/env bash
# The glTF files gimblet-tool writes, checked by other programs: the Khronos
# validator (tests/gltf, installed by scripts/install-deps.sh) must report
# no error and no warning; `assimp info` must count the triangles we wrote;
# files `assimp export` writes (gltf2, glb2) must read back with the solid's
# own counts; and a .3d -> .glb -> .3d round trip must come back the same
# from its second pass on, names and colours through NFF at once.
# Usage: gltf_checks.sh TOP   (TOP = the project's top folder, built in TOP/build)
set -euo pipefail
top=$(cd "${1:?usage: gltf_checks.sh TOP}" && pwd)
tool=$top/build/gimblet-tool
checks=$top/tests/gltf
[ -x "$tool" ] || { echo "gltf_checks: $tool not built" >&2; exit 1; }
[ -d "$checks/node_modules/gltf-validator" ] ||
  { echo "gltf_checks: the validator is not installed (run scripts/install-deps.sh)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "gltf_checks: $*" >&2; exit 1; }

# Triangles of every poly (an n-gon is n - 2) plus lines, from `info`.
faces_of() {
  "$tool" info "$@" | awk '/polys of [0-9]+ sides/ { t += $1 * ($4 - 2) } / lines$/ { l += $(NF-1) }
                           END { print t + l }'
}
# Vertex and poly counts and polys by sides, from `info`.
counts_of() { "$tool" info "$@" | grep -E 'vertices,|polys of' | sed 's/^[^:]*: //'; }
vertices_of() { "$tool" info "$@" | awk '/vertices,/ { print $3 }'; }
assimp_faces() { assimp info "$1" 2>/dev/null | awk '/^Faces:/ { print $2 }'; }

# Solids of every kind: quads, triangles, flat n-gons (the cylinder's caps),
# a concave poly and lines with colours (the PLY file), several objects (NFF).
"$tool" generate cube 2 -o cube.3d
"$tool" generate globe 1.5 10 16 -o globe.3d
"$tool" generate torus 2 0.5 12 16 -o torus.3d
"$tool" generate cylinder 1 2 9 -o cylinder.3d
"$tool" generate dodecahedron 1 -o dodecahedron.3d
cat >shapes.ply <<'EOF'
ply
format ascii 1.0
element vertex 7
property double x
property double y
property double z
element face 2
property list uchar int vertex_indices
property uchar red
property uchar green
property uchar blue
element edge 1
property int vertex1
property int vertex2
end_header
0 0 0
4 0 0
4 4 0
2 1 0
0 4 0
6 0 1
6 3 1
5 0 1 2 3 4 200 30 40
3 1 5 6 10 220 90
5 6
EOF
cat >several.nff <<'EOF'
nff
version 2.1
roof
5
0 0 0
2 0 0
2 0 2
0 0 2
1 1 1
5
4 0 1 2 3 0xc02020 both
3 0 4 1 0x20c020
3 1 4 2 0x2020c0
3 2 4 3 0xffffff
3 3 4 0 0x808080
wedge
4
0 0 0
1 0 0
0 1 0
0 0 1
4
3 0 2 1 0x123456
3 0 1 3 0x654321
3 0 3 2 0xabcdef
3 1 2 3 0xfedcba
EOF

sources=(cube.3d globe.3d torus.3d cylinder.3d dodecahedron.3d shapes.ply)
written=()
for src in "${sources[@]}"; do
  stem=${src%.*}
  "$tool" convert "$src" "$stem.glb"
  "$tool" convert "$src" "$stem.gltf"
  "$tool" convert "$src" "${stem}_bin.gltf" --gltf-bin
  "$tool" convert "$src" "${stem}_z.glb" --axes 3
  written+=("$stem.glb" "$stem.gltf" "${stem}_bin.gltf" "${stem}_z.glb")
  want=$(faces_of "$src")
  for f in "$stem.glb" "$stem.gltf" "${stem}_bin.gltf"; do
    got=$(assimp_faces "$f")
    [ "$got" = "$want" ] || fail "assimp counts $got faces in $f, we wrote $want"
    [ "$(vertices_of "$f")" = "$(vertices_of "$src")" ] || fail "$f: the vertices do not weld back"
    [ "$(faces_of --keep-triangles "$f")" = "$want" ] || fail "$f: the triangles do not read back"
    # Triangles and quads come back as they were; larger polys as triangles and quads.
    case $stem in
      cube | globe | torus) [ "$(counts_of "$f")" = "$(counts_of "$src")" ] || fail "$f does not read back as $src" ;;
    esac
  done
  [ "$(counts_of --axes 3 "${stem}_z.glb")" = "$(counts_of "$stem.glb")" ] || fail "${stem}_z.glb reads back otherwise"
  [ "$("$tool" info --axes 3 "${stem}_z.glb" | grep bounds)" = "$("$tool" info "$stem.glb" | grep bounds)" ] || fail "${stem}_z.glb: the bounds moved"
done
"$tool" convert several.nff several.glb
written+=(several.glb)
node "$checks/validate.mjs" "${written[@]}" || fail "the validator found fault with what we wrote"

# Files another program wrote: the same counts as the solid they came from
# (welded into quads), and as many triangles as assimp sees with --keep-triangles.
for src in cube.3d globe.3d cylinder.3d; do
  stem=${src%.*}
  "$tool" convert "$src" "$stem.obj"
  assimp export "$stem.obj" "${stem}_assimp.gltf" -fgltf2 >/dev/null
  assimp export "$stem.obj" "${stem}_assimp.glb" -fglb2 >/dev/null
  for f in "${stem}_assimp.gltf" "${stem}_assimp.glb"; do
    [ "$(faces_of --keep-triangles "$f")" = "$(assimp_faces "$f")" ] || fail "$f: the triangle counts differ"
    [ "$(vertices_of --keep-triangles "$f")" = "$(vertices_of "$src")" ] || fail "$f: the vertices do not weld back"
  done
  case $stem in
    cube | globe) [ "$(counts_of "${stem}_assimp.glb")" = "$(counts_of "$src")" ] || fail "${stem}_assimp.glb does not weld back into $src" ;;
  esac
done

# Round trips through .glb: from the second pass on the .3d file stays the
# same (its six decimals, not the floats, round the first pass).
for src in globe.3d torus.3d cube.3d; do
  stem=${src%.*}
  "$tool" convert "$src" a.glb && "$tool" convert a.glb a.3d
  "$tool" convert a.3d b.glb && "$tool" convert b.glb b.3d
  "$tool" convert a.3d c.3d  # the .3d writer's own order of polys, without glTF
  cmp -s b.3d c.3d || fail "$src: the .3d changed on the second round trip"
  [ "$(counts_of a.3d)" = "$(counts_of "$src")" ] || fail "$src: the round trip changed the counts"
done
# Lines and a concave poly (ear clipped into three triangles, beside one more) through PLY.
"$tool" convert shapes.glb shapes_back.ply
[ "$(counts_of shapes_back.ply)" = "$(printf '7 vertices, 4 polys, 1 lines\n    4 polys of 3 sides')" ] ||
  fail "shapes.ply: lines or the concave poly did not come back"
"$tool" convert several.nff s.glb && "$tool" convert s.glb s.nff && "$tool" convert several.nff direct.nff
cmp -s s.nff direct.nff || fail "several.nff: names, colours or sides changed through .glb"
echo "gltf checks passed"
