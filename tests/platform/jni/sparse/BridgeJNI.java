package app.bridge;

/** A host that lacks most methods, and whose others fail. */
public final class BridgeJNI {
  public static void rate() { throw new IllegalStateException("no store"); }
  public static boolean isVideoReady() { throw new IllegalStateException("no network"); }
}
