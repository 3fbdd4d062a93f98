#!/usr/bin/env bash
# Remakes the packaged static files under public/ (logo, icons, images, site
# files, sounds). The results are committed, so builds never run this; run it
# after changing the drawings in scripts/static-assets/.
#   Needs (Debian): librsvg2-bin imagemagick qrencode sox lame bc
#   Deployment values: TESSALOOM_WEB_ORIGIN, APPLE_TEAM_ID, ANDROID_PACKAGE,
#   ANDROID_CERT_SHA256 (comma-separated), APPLE_MERCHANTID_DOMAIN_ASSOCIATION, QR_CODE_TEXT.
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
for tool in rsvg-convert convert qrencode sox lame bc node; do
  command -v "$tool" > /dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "missing tools: ${missing[*]}" >&2
  echo "install with: apt-get install -y librsvg2-bin imagemagick qrencode sox lame bc" >&2
  exit 1
fi

node scripts/static-assets/build.mjs
bash scripts/static-assets/sounds.sh > /dev/null
echo "sounds written into public/sounds/"

# Keep the generated text files in the repository's formatting.
npx prettier --log-level warn --write public/*.json public/*.webmanifest
