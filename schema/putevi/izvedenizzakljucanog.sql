-- Whether a closed document that this transaction moved on to invoiced, processed or generated
-- ("F", "O", "A") has, at the commit, what that move stands for: a document made from it. That is
-- a header linked to it as its source (`FakturiranjeVeze`, a delivery note's invoice in
-- `FakturiranjeRacuniOtpremnice`, a production record's issue note in
-- `ProizvodnjaZapisniciIzdatniceVeze`) that has lines, and lines of the source's goods: a goods
-- item of the source's lines or, through the bills of materials, a component of one of them at any
-- depth (a source without goods lines asks for lines only). A header with no lines, or with lines
-- of other goods only, is no document made from it. Besides, the move stands when the document
-- was itself inserted by this transaction (a copy made closed and invoiced with its source), and
-- on a path the program's routine opened for this document (`OtvoriPut(put, kljucevi)`: the
-- status control, a till receipt made from sales documents, the charge generators).
CREATE OR REPLACE FUNCTION welmo_putevi.IzvedenIzZakljucanog(kljuc uuid) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    SELECT welmo_putevi.NovoZaglavlje(IzvedenIzZakljucanog.kljuc)
        OR EXISTS (SELECT 1 FROM welmo_putevi.OtvoreniDokumenti o
                    WHERE o.Transakcija = pg_current_xact_id() AND o.Proces = pg_backend_pid()
                      AND o.Kljuc = IzvedenIzZakljucanog.kljuc
                      AND o.Put NOT IN ('storno_dokumenta', 'preracun_zbog_korekcije', 'promjena_placanja_racuna'))
        OR EXISTS (
            WITH RECURSIVE robe(roba) AS (
                SELECT s.RobaID FROM public.FakturiranjeStavke s
                 WHERE s.ZaglavljeID = IzvedenIzZakljucanog.kljuc AND s.RobaID IS NOT NULL
                UNION
                SELECT k.RobaID FROM robe r
                  JOIN public.ProizvodnjaSastavniceZaglavlja h ON h.ProizvodID = r.roba
                  JOIN public.ProizvodnjaSastavniceStavke k ON k.ZaglavljeID = h.ID
                 WHERE k.RobaID IS NOT NULL),
            izvedeni(id) AS (
                SELECT v.RacunID FROM public.FakturiranjeVeze v WHERE v.NaTemeljuID = IzvedenIzZakljucanog.kljuc
                UNION
                SELECT r.RacunID FROM public.FakturiranjeRacuniOtpremnice r
                 WHERE r.OtpremnicaID = IzvedenIzZakljucanog.kljuc
                UNION
                SELECT p.IzdatnicaID FROM public.ProizvodnjaZapisniciIzdatniceVeze p
                 WHERE p.ZapisnikID = IzvedenIzZakljucanog.kljuc)
            SELECT 1 FROM izvedeni i
              JOIN public.FakturiranjeStavke s ON s.ZaglavljeID = i.id
             WHERE i.id <> IzvedenIzZakljucanog.kljuc
               AND (s.RobaID IN (SELECT r.roba FROM robe r) OR NOT EXISTS (SELECT 1 FROM robe)))
$$;
