# A program built with AddressSanitizer looks for leaks as it ends, after SDL has let go of the GL driver: what the
# driver still held would seem lost, in a library that is no longer there to be named. So it stays loaded to the end.
# Usage: source keep_gl_driver.sh; env "$(keep_gl_driver PROGRAM)" PROGRAM ...
keep_gl_driver() {
  local sanitizer driver
  sanitizer=$(ldd "$1" 2>/dev/null | awk '/libasan/ { print $3 }')
  driver=$(compgen -G "/usr/lib/$(gcc -print-multiarch)/dri/swrast_dri.so" || true)
  if [[ -n $sanitizer && -n $driver ]]; then echo "LD_PRELOAD=$sanitizer $driver"; else echo "LD_PRELOAD=${LD_PRELOAD:-}"; fi
}
