#!/usr/bin/env python3
"""A stand-in for the photo-order service: HTTPS on 127.0.0.1, replies from a routes file.

    fake_photo_service.py --cert server.pem --key server.key --routes routes.json --log requests.jsonl

Prints "PORT <n>" once it listens. The routes file is read at every request:
    {"<target without its query>": {"status": 200, "body_b64": "...", "chunk": 0}}
A target that no route names gets status 404. Every request is appended to the log as one JSON
line (method, raw target, headers, body length). The server ends when its standard input closes.
"""
import argparse
import base64
import http.server
import json
import os
import ssl
import sys
import threading


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--routes", required=True)
    parser.add_argument("--log", required=True)
    args = parser.parse_args()
    log_lock = threading.Lock()

    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, format, *values):
            pass

        def do_POST(self):
            self.answer()

        def do_GET(self):
            self.answer()

        def answer(self):
            length = int(self.headers.get("Content-Length") or 0)
            body = self.rfile.read(length) if length > 0 else b""
            entry = {
                "method": self.command,
                "target": self.path,
                "version": self.request_version,
                "headers": [[k, v] for k, v in self.headers.items()],
                "body_length": len(body),
            }
            with log_lock:
                with open(args.log, "a", encoding="utf-8") as log:
                    log.write(json.dumps(entry) + "\n")
            try:
                with open(args.routes, encoding="utf-8") as f:
                    routes = json.load(f)
            except (OSError, ValueError):
                routes = {}
            route = routes.get(self.path.split("?", 1)[0])
            if route is None:
                status, payload, chunk = 404, b"not found", 0
            else:
                status = int(route.get("status", 200))
                payload = base64.b64decode(route.get("body_b64", ""))
                chunk = int(route.get("chunk", 0))
            self.send_response(status)
            self.send_header("Content-Length", str(len(payload)))
            self.send_header("Connection", "close")
            self.end_headers()
            if chunk > 0:
                for at in range(0, len(payload), chunk):
                    self.wfile.write(payload[at:at + chunk])
                    self.wfile.flush()
            else:
                self.wfile.write(payload)
            self.close_connection = True

    class Server(http.server.ThreadingHTTPServer):
        daemon_threads = True

        def handle_error(self, request, client_address):
            pass  # refused handshakes and dropped clients are part of the tests

    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(args.cert, args.key)
    server = Server(("127.0.0.1", 0), Handler)
    server.socket = context.wrap_socket(server.socket, server_side=True, do_handshake_on_connect=False)

    def watch_stdin():
        sys.stdin.read()
        os._exit(0)

    threading.Thread(target=watch_stdin, daemon=True).start()
    print("PORT %d" % server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
