#!/usr/bin/env bash
# Installs what building, running and testing the program needs on Debian 12 or later, and the
# conversion service's libraries (service/, pinned by its package-lock.json).
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
PACKAGES=(
    build-essential cmake
    qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libgl-dev
    fonts-noto-cjk qt6-translations-l10n
    # The tests decode every exported image format (TIFF too) and unpack the Office files.
    qt6-image-formats-plugins zlib1g-dev
)
# The conversion service runs on Node.js; Debian's own packages unless a node is there already.
if ! command -v node >/dev/null 2>&1; then
    PACKAGES+=(nodejs npm)
fi
missing=()
for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    $SUDO apt-get update
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The service's libraries, as the lock file pins them. Skipped when that lock is installed already.
SERVICE="$(cd "$(dirname "$0")/../service" && pwd)"
STAMP="$SERVICE/node_modules/.installed-package-lock.json"
if ! cmp -s "$SERVICE/package-lock.json" "$STAMP"; then
    (cd "$SERVICE" && npm ci --no-audit --no-fund)
    cp "$SERVICE/package-lock.json" "$STAMP"
fi
