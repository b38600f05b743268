-- Whether the calling transaction of this backend may write the document of the key on the named
-- path: a path opened for that document. Asked for any path (NULL), as the holds ask, the
-- status-control and storno paths do not count: they move the document's status only, and nor
-- do the prices' path opened for a document, which changes the lines' prices only, and the change
-- of payment, which moves a receipt's payment split and tips only (5260). A path
-- opened for the whole transaction passes only its own columns (`StupciOtvoreni`), never a
-- whole document.
-- PL/pgSQL, so that its statement keeps its plan for the session: the holds ask it for every row
-- they hold, and a SQL function's body is planned again in each transaction.
CREATE OR REPLACE FUNCTION welmo_putevi.PutOtvoren(put text, kljuc uuid) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    RETURN (SELECT EXISTS (SELECT 1 FROM welmo_putevi.OtvoreniDokumenti o
                        WHERE o.Transakcija = pg_current_xact_id() AND o.Proces = pg_backend_pid()
                          AND o.Kljuc = PutOtvoren.kljuc
                          AND (o.Put = PutOtvoren.put
                               OR (PutOtvoren.put IS NULL
                                   AND o.Put NOT IN ('status_dokumenta', 'storno_dokumenta', 'preracun_zbog_korekcije',
                                                'promjena_placanja_racuna')))));
END
$$;
