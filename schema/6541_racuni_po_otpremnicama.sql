-- The invoice kind of delivery notes, "Računi po otpremnicama": an invoice of class "Računi" that moves
-- no goods (the notes it bills took them out already), posted and booked as the shipped "Računi", for a
-- database whose shipped kinds came without it. It takes the settings of that database's "Računi"
-- (postings, tax book, printing, e-invoice) except the direction flags, the till's mark and the
-- defaults of documents made from it. Only a database that already holds the shipped kinds gets it
-- here: a new one takes it with them from the initial data.
DO $$
DECLARE
    stupci text;
    nova_oznaka text := 'RPO';
BEGIN
    IF NOT EXISTS (SELECT 1 FROM FakturiranjeDokumenti WHERE Naziv = 'Računi')
       OR EXISTS (SELECT 1 FROM FakturiranjeDokumenti WHERE Naziv = 'Računi po otpremnicama') THEN
        RETURN;
    END IF;
    -- A code another kind holds already is left to the user.
    IF EXISTS (SELECT 1 FROM FakturiranjeDokumenti WHERE Oznaka = nova_oznaka) THEN
        nova_oznaka := NULL;
    END IF;
    SELECT string_agg(quote_ident(c.column_name), ', ' ORDER BY c.ordinal_position) INTO stupci
      FROM information_schema.columns c
     WHERE c.table_schema = current_schema() AND c.table_name = 'fakturiranjedokumenti'
       AND c.is_generated = 'NEVER'
       AND lower(c.column_name) NOT IN ('id', 'naziv', 'oznaka', 'ulazni', 'izlazni', 'dugovni', 'potrazni',
                                        'izdatnica', 'izdatnicaotpremnica', 'fiskalnaoznakablagajne',
                                        'generiranjeracunapootpremnicama', 'inserttime', 'insertuser',
                                        'updatetime', 'updateuser')
       AND lower(c.column_name) NOT LIKE 'generiranje%';
    EXECUTE format('INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka, %1$s) SELECT %2$L, %3$L, %1$s '
                   'FROM FakturiranjeDokumenti WHERE Naziv = %4$L ORDER BY ID LIMIT 1',
                   stupci, 'Računi po otpremnicama', nova_oznaka, 'Računi');
END
$$;
