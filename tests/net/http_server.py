"""A web server on 127.0.0.1 for the tests. It answers every request with what it
received: method, path with query, the form content type, the cache header and the
body, one per line. "/slow" waits longer than the client's time-out, "/missing" is
404. Prints its port."""
import time

from loopback_server import QuietHandler, serve


class Echo(QuietHandler):
    protocol_version = "HTTP/1.1"

    def answer(self):
        if self.path.startswith("/slow"):
            time.sleep(4)
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length).decode()
        lines = [self.command, self.path, self.headers.get("Content-Type", ""),
                 self.headers.get("Cache-Control", ""), self.headers.get("User-Agent", ""),
                 body]
        data = "\n".join(lines).encode()
        self.send_response(404 if self.path.startswith("/missing") else 200)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    do_GET = do_POST = do_PUT = answer


serve(Echo)
