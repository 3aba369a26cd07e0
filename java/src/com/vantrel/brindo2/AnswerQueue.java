package com.vantrel.brindo2;

import java.util.concurrent.ConcurrentLinkedQueue;

/** Answers waiting for the engine thread; services post from any thread, the host drains once per tick. */
public final class AnswerQueue {
  private final ConcurrentLinkedQueue<Runnable> queue = new ConcurrentLinkedQueue<>();

  public void post(Runnable answer) {
    queue.add(answer);
  }

  /** Runs the answers queued before this call, in order; answers posted while draining wait for the next drain. */
  public int drain() {
    int count = queue.size();
    int ran = 0;
    for (; ran < count; ++ran) {
      Runnable answer = queue.poll();
      if (answer == null) break;
      answer.run();
    }
    return ran;
  }

  public int size() {
    return queue.size();
  }

  public void clear() {
    queue.clear();
  }
}
