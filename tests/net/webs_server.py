"""A stand-in for the club web service on 127.0.0.1, for the tests. Every POST to
/cgi-bin/bwx/api.cgi is stored in the folder given (request-N.json: the query and the
form fields in order). The club code chooses the reply: "refuse" fails, "crlf" puts a
carriage return after the success message; a download ("type" = "download") returns
the member list of the file given, line breaks as "~". Prints its port."""
import http.server
import json
import os
import sys
import time
import urllib.parse

folder, members_file = sys.argv[1], sys.argv[2]
count = 0


class Service(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def do_POST(self):
        global count
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length).decode("latin-1")
        fields = urllib.parse.parse_qsl(body, keep_blank_values=True, encoding="latin-1")
        count += 1
        with open(os.path.join(folder, "request-%d.json" % count), "w") as out:
            json.dump({"path": self.path, "fields": fields}, out)
        form = dict(fields)
        club = form.get("club", "")
        if not self.path.startswith("/cgi-bin/bwx/api.cgi?club="):
            reply = "message = Unknown script\n"
        elif club == "refuse":
            reply = "message = Invalid password for club\n"
        elif form.get("type") == "download":
            with open(members_file, encoding="latin-1") as data:
                members = data.read().replace("\r\n", "~").replace("\n", "~")
            reply = "status = 1\ndata = " + members + "message = Download Successful\n"
        elif form.get("type") == "upload":
            reply = "message = Player database received\n"
        elif club == "crlf":
            reply = "message = Upload Successful\r\n"
        else:
            reply = "status = 1\nmessage = Upload Successful\n"
        data = reply.encode("latin-1")
        self.send_response(200)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Service)
server.daemon_threads = True
print(server.server_address[1], flush=True)
server.timeout = 600
deadline = time.time() + 600
while time.time() < deadline:
    server.handle_request()
