\i putevi/putprimadokument.sql
REVOKE ALL ON FUNCTION welmo_putevi.PutPrimaDokument(text, uuid) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION welmo_putevi.PutPrimaDokument(text, uuid) TO PUBLIC;
