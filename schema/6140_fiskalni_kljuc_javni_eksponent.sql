-- The public exponent of each stored fiscal key, which the signature's blinding and its check
-- need; a key stored before it was kept gets it back from its first private exponent (the inverse
-- of dp modulo p - 1, the exponent being smaller than p - 1). The deletion of a unit's key by the
-- unit's window when its certificate is cleared or unreadable, and whether a unit has one.
ALTER TABLE FiskalniKljucevi ADD COLUMN IF NOT EXISTS E numeric;

\i fiskal/fiskalniinverz.sql
\i fiskal/fiskalnajavnapotencija.sql
\i fiskal/obrisifiskalnikljuc.sql
\i fiskal/fiskalnikljucpohranjen.sql

UPDATE FiskalniKljucevi k
   SET E = FiskalniInverz((SELECT sum(o.w::numeric * power(32::numeric, array_length(k.OknaDP, 1) - o.i))
                             FROM unnest(k.OknaDP) WITH ORDINALITY AS o (w, i)), k.P - 1)
 WHERE k.E IS NULL;
ALTER TABLE FiskalniKljucevi ALTER COLUMN E SET NOT NULL;
