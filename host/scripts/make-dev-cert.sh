#!/usr/bin/env bash
# Makes a self-signed TLS certificate for "localhost" (the local Workspace service's
# https origin) in the directory given, unless a valid one is already there.
#   host/scripts/make-dev-cert.sh <dir>   ->  <dir>/localhost.crt, <dir>/localhost.key
# The host trusts exactly this certificate, and only for the host name "localhost", when
# built with -DTESSALOOM_DEV_CERT=<dir>/localhost.crt.
set -euo pipefail

if [[ $# -ne 1 ]]; then
  echo "usage: $0 <directory>" >&2
  exit 2
fi
dir=$1
cert=$dir/localhost.crt
key=$dir/localhost.key
mkdir -p "$dir"

# Reuse a pair that matches and stays valid for another day.
if [[ -s $cert && -s $key ]] &&
  openssl x509 -in "$cert" -noout -checkend 86400 >/dev/null 2>&1 &&
  [[ "$(openssl x509 -in "$cert" -noout -pubkey 2>/dev/null)" == \
     "$(openssl pkey -in "$key" -pubout 2>/dev/null)" ]]; then
  exit 0
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
(
  umask 077
  openssl req -x509 -newkey rsa:2048 -sha256 -nodes -days 825 \
    -subj "/CN=localhost" \
    -addext "subjectAltName=DNS:localhost" \
    -addext "basicConstraints=critical,CA:FALSE" \
    -addext "keyUsage=critical,digitalSignature,keyEncipherment" \
    -addext "extendedKeyUsage=serverAuth" \
    -keyout "$tmp/localhost.key" -out "$tmp/localhost.crt" 2>/dev/null
)
chmod 644 "$tmp/localhost.crt"
mv "$tmp/localhost.key" "$key"
mv "$tmp/localhost.crt" "$cert"
echo "made $cert"
