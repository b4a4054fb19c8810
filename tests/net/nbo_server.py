"""A national organisation's web server on 127.0.0.1 for the tests. Arguments: the member
list file it serves, then NUMBER=GRADE pairs its grading service knows (every club's
members, for the password "secret"). Under "/cut" a
list is sent short of its announced length, under "/html" an error page comes instead,
under "/fail" every request fails. The list's time stamp is "2026-12-01 09:00". Prints its port."""
import sys
import urllib.parse

from loopback_server import QuietHandler, serve

LIST = open(sys.argv[1], "rb").read()
GRADES = dict(pair.split("=", 1) for pair in sys.argv[2:])
LISTS = ("/mpsysfiles/", "/MembershipCurrent/WBUMembersList.csv", "/Active_Members.csv")


def grade_reply(query):
    number = urllib.parse.parse_qs(query).get("kpg", [""])[0]
    if number in GRADES:
        return "<response><GradeBand>%s</GradeBand></response>" % GRADES[number]
    return "<response><error>Member %s not found</error></response>" % number


def club_reply(query):
    if urllib.parse.parse_qs(query).get("pw", [""])[0] != "secret":
        return "<response><failure>Invalid club or password</failure></response>"
    members = "".join("<Member><TAV>%s</TAV><GradeBand>%s</GradeBand></Member>" % pair
                      for pair in GRADES.items())
    return "<response>%s</response>" % members


class Nbo(QuietHandler):
    protocol_version = "HTTP/1.1"

    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        path = url.path
        if path.startswith("/fail"):
            return self.reply(500, b"failed")
        if path.startswith("/cut"):
            self.send_response(200)
            self.send_header("Content-Length", str(len(LIST)))
            self.end_headers()
            self.wfile.write(LIST[: len(LIST) // 2])
            self.wfile.flush()
            self.close_connection = True
            return
        if path.startswith("/html"):
            return self.reply(200, b"<html><body>Not here</body></html>\n")
        if path == "/members/api/api-2.0.php":
            return self.reply(200, grade_reply(url.query).encode())
        if path == "/mpsysfiles/time.php":
            return self.reply(200, b"2026-12-01 09:00\n")
        if path == "/members/api/api.php":
            return self.reply(200, club_reply(url.query).encode())
        if path.startswith(LISTS):
            return self.reply(200, LIST)
        self.reply(404, b"missing")

    def reply(self, status, data):
        self.send_response(status)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)


serve(Nbo)
