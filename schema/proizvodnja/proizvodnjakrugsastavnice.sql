-- The circle a component would close in the bills of a product: the goods' names from the product
-- through the component and the bills below it back to the product ("Stol → Ploča → Stol"), or
-- NULL when there is none. Every bill counts, whatever its unit and date, since any of them may be
-- the one in force on some day. Each path stops at goods it has already passed, so circles already
-- standing elsewhere do not keep the walk going.
CREATE OR REPLACE FUNCTION ProizvodnjaKrugSastavnice(komponenta uuid, proizvod uuid) RETURNS text
LANGUAGE sql STABLE AS $$
    WITH RECURSIVE w (RobaID, Put) AS (
        SELECT komponenta, ARRAY[proizvod, komponenta]
        UNION ALL
        SELECT s.RobaID, w.Put || s.RobaID
        FROM w
        JOIN ProizvodnjaSastavniceZaglavlja z ON z.ProizvodID = w.RobaID
        JOIN ProizvodnjaSastavniceStavke s ON s.ZaglavljeID = z.ID
        WHERE w.RobaID <> proizvod AND s.RobaID IS NOT NULL AND NOT (s.RobaID = ANY (w.Put[2:]))
    ),
    krug AS (
        SELECT Put FROM w WHERE RobaID = proizvod AND komponenta IS NOT NULL AND proizvod IS NOT NULL
        ORDER BY array_length(Put, 1) LIMIT 1
    )
    SELECT string_agg(COALESCE(r.Naziv::text, '?'), ' → ' ORDER BY p.n)
    FROM krug CROSS JOIN LATERAL unnest(krug.Put) WITH ORDINALITY AS p (RobaID, n)
    LEFT JOIN FakturiranjeRoba r ON r.ID = p.RobaID
    HAVING count(*) > 0
$$;
