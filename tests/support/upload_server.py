#!/usr/bin/env python3
"""A loopback HTTPS server that takes one log upload and answers what it received.

Usage: upload_server.py CERTIFICATE KEY

Prints its port on the first line and serves until its standard input closes. A well-formed
upload to the log address is answered with four lines: the part's field name, file name,
content type and the SHA-256 of its bytes. Anything else gets 400 or 404 with the reason.
"""
import hashlib
import http.server
import os
import re
import ssl
import sys
import threading

UPLOAD_PATH = "/Kestrune/logUpload.php"
CONTENT_TYPE = re.compile(r'multipart/form-data;\s*boundary="?([^";]+)"?')
DISPOSITION = re.compile(r'form-data; name="([^"\\\r\n]*)"; filename="([^"\\\r\n]*)"')


def parse_form(content_type, body):
    """Returns (field, file name, content type, bytes) of a form of exactly one part."""
    match = CONTENT_TYPE.fullmatch(content_type)
    if not match:
        raise ValueError("not a multipart form: " + content_type)
    chunks = body.split(b"--" + match.group(1).encode())
    if len(chunks) < 3 or not chunks[-1].startswith(b"--"):
        raise ValueError("the form is not closed")
    if len(chunks) != 3:
        raise ValueError(f"{len(chunks) - 2} parts instead of one")
    part = chunks[1]
    if not part.startswith(b"\r\n") or not part.endswith(b"\r\n"):
        raise ValueError("the part is not framed by line breaks")
    head, separator, content = part[2:-2].partition(b"\r\n\r\n")
    if not separator:
        raise ValueError("the part has no header end")
    headers = {}
    for line in head.decode("utf-8").split("\r\n"):
        name, colon, value = line.partition(":")
        if not colon or name.lower() in headers:
            raise ValueError("unexpected part header line: " + line)
        headers[name.lower()] = value.strip()
    if sorted(headers) != ["content-disposition", "content-type"]:
        raise ValueError("part headers: " + ", ".join(sorted(headers)))
    disposition = DISPOSITION.fullmatch(headers["content-disposition"])
    if not disposition:
        raise ValueError("bad disposition: " + headers["content-disposition"])
    return disposition.group(1), disposition.group(2), headers["content-type"], content


class Handler(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        if self.path != UPLOAD_PATH:
            return self.answer(404, "no upload here")
        body = self.rfile.read(int(self.headers.get("Content-Length", "0")))
        try:
            field, name, content_type, content = parse_form(self.headers.get("Content-Type", ""), body)
        except ValueError as error:
            return self.answer(400, str(error))
        self.answer(200, "\n".join([field, name, content_type, hashlib.sha256(content).hexdigest()]))

    def answer(self, status, text):
        data = text.encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", "text/plain; charset=utf-8")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def log_message(self, *args):
        pass


class Server(http.server.HTTPServer):
    def handle_error(self, request, client_address):
        pass  # a refused handshake is part of the tests


def main():
    certificate, key = sys.argv[1:3]
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate, key)
    server = Server(("127.0.0.1", 0), Handler)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)
    threading.Thread(target=lambda: (sys.stdin.read(), os._exit(0)), daemon=True).start()
    server.serve_forever()


if __name__ == "__main__":
    main()
