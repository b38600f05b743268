REVOKE ALL ON FUNCTION welmo_putevi.OznaciNovaZaglavlja() FROM PUBLIC;
