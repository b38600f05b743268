#!/usr/bin/python3
"""A Socket.IO 5 / Engine.IO 4 server on loopback for the client tests (Debian's
python3-socketio on aiohttp).

  socketio_test_server.py PORT PATH PING_INTERVAL_S PING_TIMEOUT_S

PORT 0 picks a free port. Prints "READY <port>" when listening, then one line
"GOT <event> <json data>" for every event received. Answers:
  "echo"                -> "echo_reply" with the same data
  "get_notifications"   -> "check_notifications" with the list posted to /notifications
  "join_rooms"          -> "rooms_joined" with []
  "get_chat"            -> "init_chat" with the history posted to /chat
POST /emit {"event": e, "data": d} sends an event to every client; POST /emit_big
{"event": e, "size": n} one whose data is a string of n letters made here.
"""
import asyncio
import json
import sys

import socketio
from aiohttp import web

port, path = int(sys.argv[1]), sys.argv[2]
sio = socketio.AsyncServer(async_mode="aiohttp", ping_interval=float(sys.argv[3]),
                           ping_timeout=float(sys.argv[4]), cors_allowed_origins="*")
app = web.Application()
sio.attach(app, socketio_path=path.strip("/"))
state = {"notifications": [], "chat": {}}


def log(event, data):
    print("GOT", event, json.dumps(data, separators=(",", ":"), ensure_ascii=False), flush=True)


@sio.event
async def connect(sid, environ):
    print("CONNECT", environ.get("HTTP_ORIGIN", ""), environ.get("QUERY_STRING", ""), flush=True)


@sio.on("*")
async def any_event(event, sid, data=None):
    log(event, data)
    if event == "echo":
        await sio.emit("echo_reply", data, to=sid)
    elif event == "get_notifications":
        await sio.emit("check_notifications", state["notifications"], to=sid)
    elif event == "join_rooms":
        await sio.emit("rooms_joined", [], to=sid)
    elif event == "get_chat":
        await sio.emit("init_chat", state["chat"], to=sid)


async def emit(request):
    body = await request.json()
    if "data" in body:
        await sio.emit(body["event"], body["data"])
    else:
        await sio.emit(body["event"])
    return web.Response(text="ok")


async def emit_big(request):
    body = await request.json()
    await sio.emit(body["event"], "x" * int(body["size"]))
    return web.Response(text="ok")


async def notifications(request):
    state["notifications"] = await request.json()
    return web.Response(text="ok")


async def chat(request):
    state["chat"] = await request.json()
    return web.Response(text="ok")


async def main():
    app.router.add_post("/emit", emit)
    app.router.add_post("/emit_big", emit_big)
    app.router.add_post("/notifications", notifications)
    app.router.add_post("/chat", chat)
    runner = web.AppRunner(app)
    await runner.setup()
    site = web.TCPSite(runner, "127.0.0.1", port, reuse_address=True)
    await site.start()
    bound = site._server.sockets[0].getsockname()[1]
    print("READY", bound, flush=True)
    await asyncio.Event().wait()


asyncio.run(main())
