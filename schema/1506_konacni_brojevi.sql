-- Every numeric column refuses NaN and the infinities by one check per table instead of one per
-- column: a statement that writes a row prepares each of a table's checks anew, and the 85 checks
-- of the goods-document lines took more of a line's save than the line itself. The one check asks
-- whether the array of the row's numeric columns shares an element with {NaN,Infinity,-Infinity}
-- (numeric NaN equals NaN; an empty value is no element of either and stays allowed). The check's
-- name carries a digest of the columns it covers, so a column added later rebuilds it on the next
-- run of the scripts.
-- The goods-document lines also lose their second index on the header (the first one serves).

DROP INDEX IF EXISTS FakturiranjeStavke_Zaglavlje;

\i dokumenti/uredikonacnebrojeve.sql
REVOKE ALL ON FUNCTION UrediKonacneBrojeve() FROM PUBLIC;

REVOKE ALL ON FUNCTION UrediZastiteBaze() FROM PUBLIC;
