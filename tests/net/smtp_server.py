"""A mail server on 127.0.0.1 for the tests: every message it accepts is written as
<n>.eml into the folder given, its envelope recipients as <n>.rcpt. With a user and a
password it asks for a login (without TLS) and refuses any other. Prints its port."""
import asyncio
import pathlib
import socket
import sys

from aiosmtpd.smtp import SMTP, AuthResult


class Keep:
    def __init__(self, folder):
        self.folder = pathlib.Path(folder)
        self.count = 0

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        stem = self.folder / str(self.count)
        stem.with_suffix(".rcpt").write_text("\n".join(envelope.rcpt_tos) + "\n")
        stem.with_suffix(".eml").write_bytes(envelope.original_content)
        return "250 OK"


def main():
    folder, user, password = sys.argv[1], sys.argv[2], sys.argv[3]

    def check(server, session, envelope, mechanism, auth_data):
        ok = auth_data.login.decode() == user and auth_data.password.decode() == password
        return AuthResult(success=ok, handled=False)

    options = {}
    if user:
        options = dict(authenticator=check, auth_required=True, auth_require_tls=False)
    handler = Keep(folder)
    listener = socket.socket()
    listener.bind(("127.0.0.1", 0))
    loop = asyncio.new_event_loop()
    loop.run_until_complete(
        loop.create_server(lambda: SMTP(handler, hostname="127.0.0.1", **options), sock=listener))
    print(listener.getsockname()[1], flush=True)
    # Never outlives a test that forgot it.
    loop.run_until_complete(asyncio.sleep(600))


main()
