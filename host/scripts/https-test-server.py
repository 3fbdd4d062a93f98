#!/usr/bin/env python3
"""A tiny HTTPS server on the loopback interface for the host's window test and benchmark.

It serves one page at "/" (and any other path) and records when a page reports its load
event: a POST to "/__loaded" prints "loaded <unix time in ns>" on stdout. The first line on
stdout is "listening https://localhost:<port>".

    https-test-server.py --cert localhost.crt --key localhost.key [--port 0]
"""
import argparse
import http.server
import os
import ssl
import sys
import threading
import time

PAGE = b"""<!doctype html>
<html>
<head>
<meta charset="utf-8">
<title>Local service page</title>
<script>
  // The page's own first script: what had the document-start scripts done by now?
  window.__pageSawDocumentStartMarker = window.__documentStartMarker === true;
  window.__pageSawHostInternals = typeof window.__HOST_INTERNALS__ !== "undefined";
  window.__pageSawHost = typeof window.__HOST__ !== "undefined";
  window.addEventListener("load", () => {
    fetch("/__loaded", { method: "POST" }).catch(() => {});
  });
</script>
</head>
<body>
<h1>Local service page</h1>
<p>Served over https by the host's test server.</p>
</body>
</html>
"""


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def _send(self, status, body, content_type="text/html; charset=utf-8"):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Cache-Control", "no-store")
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        if self.path == "/favicon.ico":
            self._send(404, b"", "text/plain")
        else:
            self._send(200, PAGE)

    def do_POST(self):
        length = int(self.headers.get("Content-Length") or 0)
        if length:
            self.rfile.read(length)
        if self.path == "/__loaded":
            print(f"loaded {time.time_ns()}", flush=True)
        self._send(204, b"", "text/plain")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--port", type=int, default=0)
    args = parser.parse_args()

    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(args.cert, args.key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    # A test that dies must not leave its server behind.
    parent = os.getppid()

    def exit_with_parent():
        while os.getppid() == parent:
            time.sleep(0.5)
        os._exit(0)

    threading.Thread(target=exit_with_parent, daemon=True).start()
    print(f"listening https://localhost:{server.server_address[1]}", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
