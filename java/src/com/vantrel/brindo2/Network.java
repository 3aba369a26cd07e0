package com.vantrel.brindo2;

import java.io.IOException;
import java.net.InetSocketAddress;
import java.net.Socket;

/** The device counts as online while the "server.host" and "server.port" settings' server accepts. */
final class Network {
  private final Settings settings;

  Network(Settings settings) {
    this.settings = settings;
  }

  boolean isUp() {
    String host = settings.get("server.host", "127.0.0.1");
    int port = settings.getInt("server.port", 80);
    int timeout = settings.getInt("server.timeoutMs", 1000);
    try (Socket socket = new Socket()) {
      socket.connect(new InetSocketAddress(host, port), timeout);
      return true;
    } catch (IOException | IllegalArgumentException e) {
      return false;
    }
  }
}
