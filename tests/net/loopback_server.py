"""What the tests' web servers share: serving on 127.0.0.1 on a free port, which is
printed on the first line, until ten minutes have passed."""
import http.server
import time


class QuietHandler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(handler):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    server.daemon_threads = True
    print(server.server_address[1], flush=True)
    server.timeout = 600
    deadline = time.time() + 600
    while time.time() < deadline:
        server.handle_request()
