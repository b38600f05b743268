#!/usr/bin/python3
"""FTP server of the transfer tests: Debian's pyftpdlib on 127.0.0.1.

Arguments: root folder, user, password, drop-after-bytes (0: never) and, optionally,
"bez-velicine" and "ftps=<certificate file>:<key file>". The first transfer of a file whose
name starts with "prekid" breaks off after that many bytes, in either direction, as a dropped
connection would. With "bez-velicine" the server does not know SIZE, as some servers do not tell
a file's size. With "ftps=" the server offers explicit TLS (AUTH TLS) on the control connection
with that certificate and takes no login without it. Prints "READY <port>" when it listens.
"""
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer

root, user, password, drop_after = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
no_size = "bez-velicine" in sys.argv[5:]
ftps = next((a[5:] for a in sys.argv[5:] if a.startswith("ftps=")), None)
dropped = set()


class DroppingDTP(TLS_DTPHandler if ftps else DTPHandler):
    def __init__(self, sock, cmd_channel):
        super().__init__(sock, cmd_channel)
        self.moved = 0

    def _drop_now(self):
        name = self.cmd_channel.current_file or ""
        base = name.rsplit("/", 1)[-1]
        if drop_after and base.startswith("prekid") and name not in dropped and self.moved >= drop_after:
            dropped.add(name)
            self.cmd_channel.close()
            self.close()
            return True
        return False

    def send(self, data):
        n = super().send(data)
        self.moved += n or 0
        self._drop_now()
        return n

    def handle_read(self):
        before = self.tot_bytes_received
        super().handle_read()
        self.moved += self.tot_bytes_received - before
        self._drop_now()

    if not ftps:
        # (With TLS the channel's own read event runs the handshake, then handle_read.)
        handle_read_event = handle_read


class Handler(TLS_FTPHandler if ftps else FTPHandler):
    dtp_handler = DroppingDTP
    use_sendfile = False
    current_file = None

    def ftp_RETR(self, file):
        self.current_file = file
        return super().ftp_RETR(file)

    def ftp_STOR(self, file, mode="w"):
        self.current_file = file
        return super().ftp_STOR(file, mode)


authorizer = DummyAuthorizer()
authorizer.add_user(user, password, root, perm="elradfmwMT")
Handler.authorizer = authorizer
Handler.passive_ports = None
if ftps:
    Handler.certfile, Handler.keyfile = ftps.split(":", 1)
    Handler.tls_control_required = True
    # Data connections stay plain: pyftpdlib's TLS data channels lose what curl sends over them,
    # so the server does not offer PROT, as a server that protects only the login would not.
    Handler.proto_cmds = {k: v for k, v in Handler.proto_cmds.items() if k != "PROT"}
if no_size:
    Handler.proto_cmds = {k: v for k, v in Handler.proto_cmds.items() if k != "SIZE"}
server = FTPServer(("127.0.0.1", 0), Handler)
print("READY %d" % server.address[1], flush=True)
server.serve_forever(handle_exit=True)
